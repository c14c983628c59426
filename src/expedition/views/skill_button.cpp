/*
 * Builds one skill's button, refreshes it and passes a tap on to the handler in cb. Build lays the
 * parts over each other and fills the handles; from then on Update reads the state afresh from
 * skill, so nothing has to tell the button of a change. The owner must set skill before the first
 * Update, which otherwise removes the widget.
 */
#include "expedition/views/skill_button.h"

#include <algorithm>

#include "combat/hero.h"
#include "combat/skill.h"
#include "engine/frame_time.h"
#include "expedition/battle_main.h"
#include "shell/theme/theme.h"
#include "tables/equipment_helper.h"
#include "tables/sound_helper.h"
#include "tables/sprite_helper.h"

namespace {

constexpr float kSide = 48;  // Three abreast in a hero's quarter of the screen.
constexpr float kPulseLow = 0.8f;
constexpr float kPulseHigh = 1.2f;
constexpr int kPulseSlowdown = 15;  // The mark breathes slowly.

// A pulse above 1 would reach past the button; the mark keeps inside its neighbours' gaps.
constexpr float kMarkReach = 0.08f;

}  // namespace

void SkillButton::Build() {
  GetObject().catchesPointer = true;
  Node cover = Node().Fill(Palette::kInk.WithAlpha(0.72f), Metrics::kButtonRadius).Overlay();
  Node selected = Node().Fill(Colors::kClear, Metrics::kButtonRadius).Edge(Palette::kGold, 4).Overlay();
  Compose(*this, Stack({
                     Framed(Picture().LINK(goImage), kSide).LINK(goRare),
                     cover.LINK(goBlock),
                     Outlined(Figure()).Centred().Overlay().At(Anchor::kCentre).LINK(goTextCd),
                     Outlined(Small()).Overlay().At(Anchor::kBottomRight, {-3, 1}).LINK(goTextTimes),
                     selected.LINK(goSelected),
                 }));
}

void SkillButton::Update() {
  if (!skill) return GetObject().Destroy();
  const auto data = skill->GetSkillData();
  goImage->sprite = data ? SpriteHelper::GetSprite(data->spriteId) : nullptr;
  // A skill with no equipment, or whose equipment has no data, gets the empty frame.
  const auto item = skill->equipId.empty() ? nullptr : EquipmentHelper::GetEquipmentData(skill->equipId);
  goRare->rarity = item ? item->rare : RarityFrame::kEmpty;

  const BattleMain* battle = BattleMain::main.Get();
  goSelected->SetActive(battle && battle->skillHolding == skill);
  goBlock->SetActive(!skill->CanCast());

  // hld is the direction, 1 or -1. From 0.8 to 1.2 is 0.4, which at 1/15 a second takes 6 seconds
  // each way. Putting an overshoot back on the limit before turning keeps a long frame from
  // carrying the scale outside.
  hlScale += Time::Delta() / kPulseSlowdown * static_cast<float>(hld);
  if (hlScale > kPulseHigh) {
    hlScale = kPulseHigh;
    hld = -1;
  } else if (hlScale < kPulseLow) {
    hlScale = kPulseLow;
    hld = 1;
  }
  // Maps the pulse's 0.2 on either side of 1 to 0.08: 1.2 gives 1.08 and 0.8 gives 0.92.
  const float mark = 1 + (hlScale - 1) * kMarkReach / (kPulseHigh - 1);
  goSelected->scale = {mark, mark};

  goTextCd->SetActive(skill->leftCoolDown >= 1);
  goTextCd->SetText(std::to_string(skill->leftCoolDown));
  // A castTimes of -1 hides the count of uses left.
  goTextTimes->SetActive(data && data->castTimes != -1);
  goTextTimes->SetText(std::to_string(skill->leftCastTimes));
}

void SkillButton::OnPointerClick() {
  // Comes before the check, so a refused tap clears it too.
  if (BattleMain* battle = BattleMain::main.Get()) battle->bPressing = false;
  if (!skill || !skill->CanCast()) {
    SoundHelper::PlayAudio(Sound::kRefuse);
    return;
  }
  SoundHelper::PlayAudio(Sound::kSlotClick);
  if (cb) cb->OnClick(skill);
}
