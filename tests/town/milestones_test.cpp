#include "economy/buildings.h"
#include "economy/game_data.h"
#include "shell/dialog.h"
#include "tables/lang_helper.h"
#include "town/town_fixture.h"

namespace {

// The one-off words come at their stage exactly, once a save, even to a player who declined the tutorial.
TEST_F(TownTest, TheMilestoneWordsComeOnceAtTheirStageExactly) {
  StartTown();
  ASSERT_EQ(GameData::GetFlag("need_guide"), 0);

  Game().stageDone = 5;  // Beyond the salary's stage in one step: its word never comes.
  Step(2);
  EXPECT_TRUE(Dialog::IsAllHide());

  const struct {
    int stageDone;
    const char* key;
  } milestones[] = {{4, "guide_0"}, {9, "guide_00"}, {59, "guide_000"}};
  for (const auto& [stageDone, key] : milestones) {
    Game().stageDone = stageDone;
    Step();
    EXPECT_TRUE(Shows(LangHelper::GetString(key))) << stageDone;
    Tap("DialogAlert/Hide");
    Step(2);
    EXPECT_TRUE(Dialog::IsAllHide()) << stageDone;
  }

  // The black market's pictures follow the first expedition's guide.
  GameData::SetFlag("show_battle_guide", 1);
  Step();
  EXPECT_EQ(TopDialog(), "DialogGuide");
  Tap("DialogGuide/Hide");
  Step(2);
  EXPECT_TRUE(Dialog::IsAllHide());

  Game().stageDone = 4;
  Step(2);
  EXPECT_TRUE(Dialog::IsAllHide());
}

// A speed-up of an upgrade is paid for in tickets; cancelling it gives the full duration back and no tickets.
TEST_F(TownTest, AnUpgradesSpeedUpIsPaidSavedAndCancelledWithoutARefund) {
  StartTown();
  Game().moneyAdv = 10;
  Tap("building:lvdian");
  Tap("upgradeButton");
  Tap("DialogUpgradeConfirm/ClickYes");
  const auto inn = GameData::GetBuildingData(Building::kInn);
  ASSERT_TRUE(inn->IsUpgrading());
  const int left = inn->GetLeftTime();

  Tap("DialogLvdian/SpeedUp");
  Tap("DialogSpeedUp/Click2");
  EXPECT_GT(inn->reduceUpgradeTime, 0);
  EXPECT_LT(Game().moneyAdv, 10);
  const int tickets = Game().moneyAdv;
  Reload();
  EXPECT_EQ(GameData::GetBuildingData(Building::kInn)->reduceUpgradeTime, inn->reduceUpgradeTime);
  EXPECT_EQ(Game().moneyAdv, tickets);

  Tap("building:lvdian");
  Tap("DialogLvdian/Cancel");
  Tap("ClickYes");
  Reload();
  const auto saved = GameData::GetBuildingData(Building::kInn);
  EXPECT_EQ(saved->reduceUpgradeTime, 0);
  EXPECT_TRUE(saved->IsUpgrading());
  EXPECT_GE(saved->GetLeftTime(), left - 2);
  EXPECT_EQ(Game().moneyAdv, tickets);
}

}  // namespace
