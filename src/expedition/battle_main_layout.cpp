// The expedition scene: the floor in the world, the bar at the top, the dark strip behind the party panel and the
// dialogs. The views add their own pieces.

#include "engine/scene.h"
#include "engine/ui/image.h"
#include "expedition/battle_main.h"
#include "expedition/cast_skill_hint.h"
#include "expedition/dialog_gameover.h"
#include "expedition/views/notices.h"
#include "shell/common_dialogs.h"
#include "shell/theme/theme.h"
#include "tables/music_player.h"

namespace {

constexpr float kStripAlpha = 0.6f;

}  // namespace

void BattleMain::BuildScene(Scene& scene) {
  BattleMain& controller = scene.Controllers().Instantiate<BattleMain>(BattleViews::Make());
  controller.SetUp();
  scene.Controllers().Instantiate<SoundHelper::MusicPlayer>();
  controller.goWorld_ = &scene.World().AddChild("Floor");
  Node()
      .Name("maskContainer")
      .Fill(Colors::kBlack.WithAlpha(kStripAlpha))
      .CatchPointer()
      .Size(kScreen.w, 280)
      .At(Anchor::kBottom)
      .LINK(controller.mask)
      .Into(scene.Canvas());
  controller.views_->AddTo(scene);
  controller.TopBar().Into(scene.Canvas());
  Node().With<CastSkillHint>().Width(kScreen.w - 2 * Metrics::kMargin).At(Anchor::kBottom).Into(scene.Canvas());
  AddCommonDialogs(scene);
  scene.Canvas().Instantiate<DialogGameover>();
}

Node BattleMain::TopBar() {
  // The targets take a line of their own across the screen, so that the longest list stays on one line.
  return Column({
                    Row({
                        Outlined(Heading().OneLine()).LINK(goTextFloor).Grow(),
                        Compact(QuietButton("exp_leave")).OnClick("TempLeave", [this] { TempLeave(); }),
                        Compact(QuietButton("exp_retreat")).OnClick("ForceBackTown", [this] { ForceBackTown(); }),
                    }),
                    Make<StageTargetList>(),
                })
      .Gap(0)
      .Pad(Metrics::kMargin, 8)
      .Width(kScreen.w)
      .Fill(Palette::kInk)
      .CatchPointer()
      .At(Anchor::kTop);
}
