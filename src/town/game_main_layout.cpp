/*
 * Assembles the town: controllers first, then the map, then the canvas with the fixed controls,
 * the common dialogs and the panels. The controller's SetUp precedes the rest because it loads the
 * tables and the saved game. Hud links the handles that GameMain::Update switches every frame,
 * while the buttons for the hidden reward and the quick start stand in the market panel.
 */
#include <algorithm>

#include "engine/scene.h"
#include "shell/common_dialogs.h"
#include "shell/theme/theme.h"
#include "tables/music_player.h"
#include "town/game_main.h"
#include "town/hud/player_guide.h"
#include "town/hud/resources_bar.h"
#include "town/hud/tab_button.h"
#include "town/map/camera_switch.h"
#include "town/map/town_map.h"
#include "town/panels.h"
#include "town/town_ids.h"

namespace {

Node Bar(Node content, Vec2 edge) {
  // Flips the vertical part so that the divider lies on the side facing the map: a bar at y = 1
  // gets it at y = 0, a bar at y = 0 gets it at y = 1.
  const Vec2 innerEdge{edge.x, 1 - edge.y};
  content.Add(Divider().Width(kScreen.w).Overlay().At(innerEdge));
  return content.Size(kScreen.w, Metrics::kBarHeight).Fill(Palette::kInk).CatchPointer().At(edge);
}

Node SkyButton(const std::string& spritePath, std::string_view key) {
  return Column({IconButton(spritePath), Outlined(Small(key)).Centred()}).Gap(0).MinWidth(80);
}

// Each button grows, so the six share the bar's width.
Node Tabs() {
  return Row({
                 Make<TabButton>(Tab::kTown, "town").Grow(),
                 Make<TabButton>(Tab::kOutskirts, "outskirts").Grow(),
                 Make<TabButton>(Tab::kQuests, "quests").Grow(),
                 Make<TabButton>(Tab::kStorage, "storage").Grow(),
                 Make<TabButton>(Tab::kMarket, "market").Grow(),
                 Make<TabButton>(Tab::kStages, "stages").Grow(),
             })
      .Gap(0)
      .Across(Align::stretch);
}

}  // namespace

void GameMain::BuildScene(Scene& scene) {
  GameMain& controller = scene.Controllers().Instantiate<GameMain>();
  // When SetUp asks for the expedition scene it returns early, but the building below still runs
  // to its end.
  controller.SetUp();
  // ClickUI and CurrentTab go through this handle without testing it, so it must be set before
  // either can be called.
  controller.cameraSwitch_ = &scene.Controllers().Instantiate<CameraSwitch>();
  scene.Controllers().Instantiate<PlayerGuide>();
  scene.Controllers().Instantiate<SoundHelper::MusicPlayer>();
  BuildTownMap(scene);
  controller.Hud().Into(scene.Canvas());
  AddCommonDialogs(scene);
  Panels::AddTo(scene.Canvas());
}

Rect GameMain::OpenSky() const {
  // Measures from the lower edge of the video button, or from the lower edge of the top bar while
  // that button does not exist.
  const float top = goButtonAdvertisement ? goButtonAdvertisement->ScreenRect().y : kScreen.Top() - Metrics::kBarHeight;
  const float bottom = kScreen.y + Metrics::kBarHeight;
  // With top at 1000 and bottom at 100 the height is 900; the clamp turns a crossed pair into
  // height 0 instead of a negative one.
  return {kScreen.x, bottom, kScreen.w, std::max(top - bottom, 0.0f)};
}

// Update uses the linked handles without a null test, so a control dropped from here must go from
// there too.
Node GameMain::Hud() {
  Node statusBar = Row({
      Make<ResourcesBar>().Grow(),
      Stack({Icon("ui/gear", 56)}).Size(84).OnClick("ShowOption", [this] { ShowOption(); }),
  });
  // Placed between two spacers, which hold it between the left and the right buttons and keep
  // those apart when it is hidden.
  Node saleTimer = Pill(Small().LINK(goTextSell)).LINK(goImageSell);
  Node skyButtons = Row({
      SkyButton("ui/fame", "ui_fame_guide").OnClick("ShowRenqiGuide", [this] { ShowRenqiGuide(); }),
      SkyButton("ui/video", "ui_video")
          .OnClick("AskAdvertisement", [this] { AskAdvertisement(); })
          .LINK(goButtonAdvertisement),
      Spacer(),
      std::move(saleTimer),
      Spacer(),
      SkyButton("ui/salary", "ui_salary").OnClick("GetSalary", [this] { GetSalary(); }).LINK(goButtonSalary),
      SkyButton("ui/continue", "ui_resume")
          .OnClick("ContinueStage", [this] { ContinueStage(); })
          .LINK(goButtonContinue),
  });
  // The row of sky buttons is moved down by one bar height so that it starts right below the top
  // bar.
  return Stack({
      skyButtons.Gap(Metrics::kSmallGap).Pad(10).Width(kScreen.w).At(Anchor::kTop, {0, -Metrics::kBarHeight}),
      Bar(statusBar.Gap(0), Anchor::kTop),
      Bar(Tabs(), Anchor::kBottom),
  });
}
