/*
 * Checks how a won expedition is settled. The first test plays a two-floor stage through, with a
 * leave and resume between the floors, then follows the two gain dialogs and a restart. The others
 * send a party out and either clear the floor or set the state by hand and call the battle's
 * methods directly. The take travels in SceneTransfer's static fields, while fame, money and the
 * last cleared stage are read from Game().
 */
#include "economy/storage.h"
#include "expedition/expedition_fixture.h"
#include "tables/ids.h"
#include "tables/scene_names.h"

namespace {

constexpr int kTwoFloorStage = 5;

}  // namespace

TEST_F(ExpeditionTest, WinningAStageOfTwoFloorsBanksTheTakeAndTheReward) {
  StartTown(kTwoFloorStage - 1);
  Game().fame = 40;
  SendParty(kTwoFloorStage, 30);
  ASSERT_EQ(Battle().listStageDatas.size(), 2u);
  ClearFloor();
  ASSERT_EQ(Battle().floorIndex, 1);
  EXPECT_THAT(TextOf("goTextFloor"), testing::HasSubstr("2/2"));
  // Left and taken up again on the way, so that the save holds the expedition.
  Leave();
  Resume();
  ClearFloor();
  ASSERT_TRUE(Battle().bWin);
  // The label stays at the last floor once it is left.
  EXPECT_THAT(TextOf("goTextFloor"), testing::HasSubstr("2/2"));

  // Copied before the close, so the comparisons below don't depend on what closing does to the
  // transfer fields.
  const DictInt take = SceneTransfer::dictItemsTakeBack;
  const int money = SceneTransfer::moneyTakeBack;
  const std::int64_t moneyBefore = Game().money;
  const int equipmentBefore = GameHelper::GetEquipmentTypeNumInStorage("");
  ASSERT_GT(money, 0);
  CloseGain();
  EXPECT_EQ(Game().money, moneyBefore + money);
  // Only a lower bound, capped by the storage limit: a take of 50 with room for 30 has to leave at
  // least 30.
  for (const auto& [id, count] : take)
    EXPECT_GE(GameHelper::GetResNum(id), std::min(count, GameHelper::GetResMax(id))) << id;
  EXPECT_EQ(Game().stageDone, kTwoFloorStage);
  EXPECT_EQ(Game().fame, 0);
  // The first close banks the take and brings up a second dialog of the same name, which holds the
  // reward.
  ASSERT_EQ(TopDialog(), "DialogGain");
  const int equipment = GameHelper::GetEquipmentTypeNumInStorage("");
  EXPECT_GT(equipment, equipmentBefore);

  // The win is banked with the first close, so a game closed at the reward keeps it and resumes nothing.
  Restart();
  PassOpening();
  EXPECT_FALSE(Game().inbattle);
  EXPECT_EQ(Game().stageDone, kTwoFloorStage);
  EXPECT_EQ(Game().money, moneyBefore + money);
  EXPECT_EQ(GameHelper::GetEquipmentTypeNumInStorage(""), equipment);
}

TEST_F(ExpeditionTest, TheRewardDialogsLastCloseGoesBackToTown) {
  StartTown();
  SendParty(0, 30);
  ClearFloor();
  ASSERT_TRUE(Battle().bWin);
  CloseGain();
  ASSERT_EQ(TopDialog(), "DialogGain");
  CloseGain();
  StepUntil([] { return Scene::ActiveName() == SceneName::kTown; });
  Step();
  EXPECT_FALSE(Game().inbattle);
  EXPECT_EQ(Game().stageDone, 0);
}

TEST_F(ExpeditionTest, ASpecialStageWinIsAFirstClearWithItsLootDoubled) {
  StartTown(StageId::kLastMain);
  Game().fame = 50;
  fameSpent = 50;
  SendParty(StageId::kSpecial1, 60);
  DismissAlerts();
  // The take is replaced by known amounts so that the doubling is exact: 3 metal become 6, while
  // the money stays at 10.
  SceneTransfer::dictItemsTakeBack = {{Res::kMetal, 3}};
  SceneTransfer::moneyTakeBack = 10;
  Battle().Win();
  EXPECT_TRUE(Game().b10001);
  EXPECT_TRUE(Battle().bKaihuangWin);
  EXPECT_EQ(SceneTransfer::dictItemsTakeBack.at(Res::kMetal), 6);
  EXPECT_EQ(SceneTransfer::moneyTakeBack, 10);
  // A special stage is recorded in its own flag and leaves the main progress where it was. The 50
  // fame spent is not refunded either, or fame would read 100.
  EXPECT_EQ(Game().stageDone, StageId::kLastMain);
  EXPECT_EQ(Game().fame, 50);
}

TEST_F(ExpeditionTest, AReplayOfTheLastClearedStageRefundsTheFameAndAddsFifteen) {
  StartTown(3);
  Game().fame = 20;
  fameSpent = 10;
  SendParty(3, 30);
  DismissAlerts();
  Battle().Win();
  EXPECT_FALSE(Battle().bKaihuangWin);
  // 20 plus the 10 spent makes 30. The further 15 are still in the take here and not yet part of
  // the game's fame.
  EXPECT_EQ(Game().fame, 30);
  EXPECT_EQ(SceneTransfer::dictItemsTakeBack.at(Res::kFame), 15);
}

TEST_F(ExpeditionTest, StarsAndTheRevivalsPriceFollowTheRun) {
  StartTown(30);
  SendParty(25, 30);
  DismissAlerts();
  // Fewer enemies left give more stars; 5 and 6 are the two sides of the border between one star
  // and none.
  for (const auto& [left, stars] : {std::pair{0, 3}, {2, 2}, {5, 1}, {6, 0}}) {
    Battle().totalLeftEnemy = left;
    EXPECT_EQ(Battle().GetStars(), stars) << left;
  }
  EXPECT_EQ(Battle().GetReviveTicketCost(), 3);
}
