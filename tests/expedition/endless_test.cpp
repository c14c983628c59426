#include "combat/interaction.h"
#include "economy/storage.h"
#include "expedition/expedition_fixture.h"
#include "tables/ids.h"
#include "tables/lang_helper.h"
#include "tables/monster_helper.h"
#include "tables/scene_names.h"

namespace {

// The camp comes on the fourth endless floor of every five, the big boss on the fifth.
constexpr int kCampFloor = 3;
constexpr int kBigBossFloor = 4;

bool HasBigBoss(const Stage& floor) {
  return std::ranges::any_of(floor.mapData.listData, [](const MapData::MapUnit& cell) {
    return cell.HasMonster() && cell.monster->GetMonsterData()->isBigBoss;
  });
}

}  // namespace

TEST_F(ExpeditionTest, TheEndlessStageGoesOnPastACampAndABigBoss) {
  StartTown(20);
  Game().stageInfinite = 6;  // The run starts five floors back, on floor index 2.
  Game().fame = 50;
  fameSpent = 10;
  SendParty(StageId::kEndless, 60, CarryScroll);
  ASSERT_TRUE(Battle().isInfiniteStage);
  ASSERT_EQ(Battle().floorIndex, 2);
  EXPECT_THAT(TextOf("goTextFloor"), testing::HasSubstr("3"));
  ClearFloor();

  ASSERT_EQ(Battle().floorIndex, kCampFloor);
  // The camp is announced as the floor is laid, and rests the party when it is used.
  EXPECT_EQ(TopDialog(), "DialogAlert");
  const auto camp = std::ranges::find_if(
      Floor().mapData.listData, [](const MapData::MapUnit& cell) { return cell.Holds(InteractionId::kAbandonedCamp); });
  ASSERT_NE(camp, Floor().mapData.listData.end());
  const std::shared_ptr<Interaction> rest = camp->interaction;
  ClearFloor();
  EXPECT_EQ(rest->interactionState, Interaction::InteractionState::afterinter);

  ASSERT_EQ(Battle().floorIndex, kBigBossFloor);
  EXPECT_TRUE(HasBigBoss(Floor()));
  ClearFloor();
  ASSERT_EQ(Battle().floorIndex, kBigBossFloor + 1);
  // Monsters drop no loot on the endless stage, only money.
  EXPECT_GT(SceneTransfer::moneyTakeBack, 0);

  // The scroll ends the run, short of the best floor so far: no bundle, but the equipment reward.
  const int equipment = GameHelper::GetEquipmentTypeNumInStorage("");
  Tap("ForceBackTown");
  Tap("DialogConfirm/ClickYes");
  StepUntil([this] { return TopDialog() == "DialogConfirm"; });
  Tap("DialogConfirm/ClickYes");
  Step(2);
  ASSERT_TRUE(Battle().bWin);
  EXPECT_EQ(Game().stageInfinite, 6);
  EXPECT_TRUE(Shows(LangHelper::GetString("wd_finish_battle")));
  CloseGain();
  // Ended by the scroll: the fame paid comes back.
  EXPECT_EQ(Game().fame, 50 + 10);
  EXPECT_GT(GameHelper::GetEquipmentTypeNumInStorage(""), equipment);
  CloseGain();
  StepUntil([] { return Scene::ActiveName() == SceneName::kTown; });
}

TEST_F(ExpeditionTest, AnEndlessRunPaysEachFloorPassedBeyondTheBestOnce) {
  StartTown(20);
  Game().stageInfinite = 37;
  SendParty(StageId::kEndless, 60);
  Battle().floorIndex = 40;
  Battle().DoInfiniteBack();
  EXPECT_EQ(Game().stageInfinite, 39);
  EXPECT_TRUE(Shows(LangHelper::GetString("wd_daily_sign_up")));
  // Floor 38 gives a small fame box, a ticket and a medium poster; floor 39 a small fame box, a ticket and a fine
  // blueprint chest.
  EXPECT_EQ(
      SceneTransfer::dictItemsTakeBack,
      (DictInt{{Res::kSmallFameBox, 2}, {Res::kTicket, 2}, {Res::kMediumPoster, 1}, {Res::kFineBlueprintChest, 1}}));
  // A second ending in the same run is no ending.
  Battle().DoInfiniteBack();
  EXPECT_EQ(SceneTransfer::dictItemsTakeBack.at(Res::kSmallFameBox), 2);
}
