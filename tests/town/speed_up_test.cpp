#include "economy/speed_up.h"
#include "economy/buildings.h"
#include "economy/game_data.h"
#include "shell/online/video_card.h"
#include "tables/lang_helper.h"
#include "town/game_main.h"
#include "town/stages/sweeps.h"
#include "town/town_fixture.h"

namespace {

// A video takes off the theatre's time; a sweep never offers one, however ready a video is.
TEST_F(TownTest, AVideoSpeedsUpABuildingButNeverASweep) {
  Start();  // The opening readies the ad services.
  PassOpening();
  Tap("ClickNo");
  Step();
  ASSERT_TRUE(GameMain::main->advReady);

  Tap("building:lvdian");
  Tap("upgradeButton");
  Tap("DialogUpgradeConfirm/ClickYes");
  Tap("DialogLvdian/SpeedUp");
  Tap("DialogSpeedUp/Click1");
  StepSeconds(VideoCard::kSeconds + 0.5f);
  EXPECT_TRUE(Shows("加速成功"));
  Reload();
  EXPECT_EQ(GameData::GetBuildingData(Building::kInn)->reduceUpgradeTime, GameHelper::GetAdvertisementSpeedUpTime());

  // Ready again, and a sweep's dialog still has only the tickets to offer.
  StepUntil([] { return GameMain::main->advReady; }, 40 * 30);
  Game().stageDone = 0;
  GameData::GetBuildingData(Building::kShop)->level = 1;
  Sweeps::Start(0, 1);
  Tap("ClickUI:stage");
  Tap("StageButton/SpeedUp");
  EXPECT_EQ(TopDialog(), "DialogSpeedUp");
  EXPECT_TRUE(Shows(LangHelper::GetString("wd_cannot_ads_speedup")));
  Tap("DialogSpeedUp/Click1");
  Step(2);
  EXPECT_EQ(TopDialog(), "DialogSpeedUp");
  EXPECT_TRUE(GameMain::main->advReady);
}

}  // namespace
