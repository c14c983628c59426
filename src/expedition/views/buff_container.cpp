/*
 * Keeps one pip for each buff on the unit, coloured by the buff's word. BuffContainer hands every
 * pip a fresh copy of its buff on each update, and BuffCtrl turns the turns left into a steady or
 * blinking light.
 */
#include "expedition/views/buff_container.h"

#include "combat/battle_object.h"
#include "shell/theme/theme.h"
#include "shell/widgets/color_helper.h"
#include "tables/word_helper.h"

namespace {

constexpr float kPip = 20;

// The blink quickens as the buff runs out: by the turns left, 3, 2 and 1.
constexpr float kBlinkSteps[] = {0.04f, 0.02f, 0.01f};

}  // namespace

void BuffCtrl::Build() {
  Compose(*this, Stack({Picture("ui/glow").LINK(goImage)}).Size(kPip).Fill(Palette::kInk, kPip / 2));
}

void BuffCtrl::Update() {
  // A pip that was never given a buff removes itself.
  if (!hasBuff) return GetObject().Destroy();
  const int turns = buff.lastTurns;
  if (turns >= 4) {
    alpha = 1;
  } else if (turns >= 1) {
    // With 1 turn left the step is 0.04, about 25 updates from full to clear; with 3 left it is
    // 0.01, about 100. The direction d flips at either end. At 0 turns alpha stays where it was.
    alpha += kBlinkSteps[turns - 1] * static_cast<float>(d);
    if (alpha < 0) {
      alpha = 0;
      d = 1;
    } else if (alpha > 1) {
      alpha = 1;
      d = -1;
    }
  }
  const auto data = WordHelper::GetWordData(buff.wordId);
  const Color color = data ? ColorHelper::main->GetColorByString(data->strColor) : Palette::kDim;
  goImage->color = color.WithAlpha(alpha);
}

void BuffContainer::Build() {
  GetObject().EditStyle().arrangement = Arrangement::row;
  GetObject().EditStyle().gap = 3;
}

void BuffContainer::Update() {
  const std::vector<Buff> none;
  const std::vector<Buff>& buffs = bo ? bo->listBuffs : none;
  GetObject().BindRows<BuffCtrl>(buffs.size(), [&](BuffCtrl& icon, std::size_t i) {
    icon.buff = buffs[i];
    icon.hasBuff = true;
  });
}
