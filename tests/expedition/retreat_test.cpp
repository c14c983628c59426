/*
 * Checks the ways to end an expedition early and what each brings home. With a town scroll the
 * whole take and the spent fame come back; without one a retreat counts as a defeat, and monsters
 * in sight prevent it. Most tests follow the same path: the retreat button, the confirm dialog,
 * the gain dialog, then the town. The take is written into SceneTransfer by hand after the party
 * is sent, so the amounts that arrive can be compared exactly.
 */
#include "economy/storage.h"
#include "expedition/expedition_fixture.h"
#include "tables/ids.h"
#include "tables/scene_names.h"

namespace {

constexpr int kStage = 3;

// Stage 2 is already cleared, so stage 3 is a new one. Fame of 50 with 10 spent lets the final
// number tell a refund from a penalty.
class RetreatTest : public ExpeditionTest {
 protected:
  void SetUp() override {
    StartTown(kStage - 1);
    Game().fame = 50;
    fameSpent = 10;
  }

  // Looks at the front hero only and returns the first skill whose id has the scroll's prefix, or
  // null. Callers use the result unchecked, so the party must be sent with CarryScroll.
  std::shared_ptr<Skill> Scroll() const {
    for (const auto& skill : Party().listHeros.front()->listSkills) {
      if (skill->skillId.starts_with("回城")) return skill;
    }
    return nullptr;
  }
};

}  // namespace

TEST_F(RetreatTest, AScrollTakesEverythingHomeAndLeavesItsUses) {
  SendParty(kStage, 30, CarryScroll);
  ASSERT_TRUE(Party().HasTownScroll());
  const int uses = Scroll()->leftCastTimes;
  SceneTransfer::dictItemsTakeBack = {{Res::kMetal, 7}};
  SceneTransfer::moneyTakeBack = 35;
  const int metal = GameHelper::GetResNum(Res::kMetal);
  const std::int64_t money = Game().money;
  // Even with monsters in sight.
  Tap("ForceBackTown");
  ASSERT_EQ(TopDialog(), "DialogConfirm");
  Tap("DialogConfirm/ClickYes");
  Step(2);
  // Retreating by the button uses the scroll's presence but none of its casts.
  EXPECT_EQ(Scroll()->leftCastTimes, uses);
  CloseGain();
  StepUntil([] { return Scene::ActiveName() == SceneName::kTown; });
  EXPECT_EQ(GameHelper::GetResNum(Res::kMetal), metal + 7);
  EXPECT_EQ(Game().money, money + 35);
  EXPECT_EQ(Game().fame, 50 + 10);
  EXPECT_FALSE(Game().inbattle);
}

TEST_F(RetreatTest, CastingTheScrollRetreatsToo) {
  SendParty(kStage, 30, CarryScroll);
  const std::shared_ptr<Hero> hero = Party().listHeros.front();
  // A skill without a target is cast by the second tap on its button.
  Battle().BeginCastSkill(hero, Scroll());
  EXPECT_TRUE(Battle().bSelectingTarget);
  Battle().BeginCastSkill(hero, Scroll());
  StepUntil([this] { return TopDialog() == "DialogGain"; });
  // A retreat is an outcome without being a win, so both flags are needed to tell it apart from a
  // run still going on.
  EXPECT_TRUE(Battle().HasOutcome());
  EXPECT_FALSE(Battle().bWin);
}

TEST_F(RetreatTest, WithoutAScrollMonstersInSightKeepThePartyThere) {
  SendParty(kStage, 30);
  ASSERT_FALSE(Party().HasTownScroll());
  Floor().mapData.GetMapUnit(Floor().mapData.startX, Floor().mapData.startY)->monster.reset();
  MapData::MapUnit* cell = nullptr;
  // Takes the first cell in sight in list order. The pointer stays null if there is none, and the
  // assertion then ends the test before it is used.
  for (MapData::MapUnit& each : Floor().mapData.listData) {
    if (each.fogState == FogState::seen && !cell) cell = &each;
  }
  ASSERT_NE(cell, nullptr);
  cell->monster = std::make_shared<Monster>();
  cell->monster->monsterId = "史莱姆";
  cell->monster->level = 1;
  cell->monster->MakeFull();
  // The refusal comes before the confirm dialog: the tap opens nothing and the run goes on.
  Tap("ForceBackTown");
  Step(2);
  EXPECT_EQ(TopDialog(), "");
  EXPECT_FALSE(Battle().HasOutcome());
}

TEST_F(RetreatTest, WithoutAScrollRetreatingIsADefeat) {
  SendParty(kStage, 30);
  // Needed because a monster in sight would block a retreat without a scroll.
  ClearSight();
  SceneTransfer::dictItemsTakeBack = {{Res::kMetal, 7}};
  SceneTransfer::moneyTakeBack = 35;
  const int metal = GameHelper::GetResNum(Res::kMetal);
  Tap("ForceBackTown");
  ASSERT_EQ(TopDialog(), "DialogConfirm");
  // No changes nothing.
  Tap("DialogConfirm/ClickNo");
  Settle();
  EXPECT_FALSE(Battle().HasOutcome());
  Tap("ForceBackTown");
  Tap("DialogConfirm/ClickYes");
  CloseGain();
  StepUntil([] { return Scene::ActiveName() == SceneName::kTown; });
  // Of 7 metal 3 arrive, which is half rounded down.
  EXPECT_EQ(GameHelper::GetResNum(Res::kMetal), metal + 3);
  // The 10 spent are refunded first and the defeat then costs 25, leaving 35.
  EXPECT_EQ(Game().fame, 50 + 10 - 25);
}

TEST_F(RetreatTest, TheButtonsDoNothingOnceTheRunHasEnded) {
  SendParty(kStage, 30);
  ClearSight();
  Tap("ForceBackTown");
  Tap("DialogConfirm/ClickYes");
  StepUntil([this] { return TopDialog() == "DialogGain"; });
  // The gain dialog's mask covers the bar, so the buttons are pressed as the bar would.
  const std::string stored = Game().battleData.Text();
  Battle().ForceBackTown();
  Battle().TempLeave();
  Step();
  EXPECT_EQ(Probe::Dialogs(), std::vector<std::string>{"DialogGain"});
  EXPECT_EQ(Game().battleData.Text(), stored);
}
