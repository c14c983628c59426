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
  ClearFloor();
  ASSERT_TRUE(Battle().bWin);
  // The label stays at the last floor once it is left.
  EXPECT_THAT(TextOf("goTextFloor"), testing::HasSubstr("2/2"));

  const DictInt take = SceneTransfer::dictItemsTakeBack;
  const int money = SceneTransfer::moneyTakeBack;
  const std::int64_t moneyBefore = Game().money;
  ASSERT_GT(money, 0);
  CloseGain();
  EXPECT_EQ(Game().money, moneyBefore + money);
  for (const auto& [id, count] : take)
    EXPECT_GE(GameHelper::GetResNum(id), std::min(count, GameHelper::GetResMax(id))) << id;
  EXPECT_EQ(Game().stageDone, kTwoFloorStage);
  EXPECT_EQ(Game().fame, 0);
  // The win is banked with the first close: the save holds no expedition any more.
  EXPECT_FALSE(Game().inbattle);
  ASSERT_EQ(TopDialog(), "DialogGain");
  CloseGain();
  StepUntil([] { return Scene::ActiveName() == SceneName::kTown; });
}
