#include "app/game.h"
#include "combat/battle_data.h"
#include "expedition/expedition_fixture.h"
#include "tables/ids.h"
#include "tables/scene_names.h"

namespace {

constexpr int kTwoFloorStage = 5;

// What the player would see of a floor: each cell's fog, watch, monster and its hit points, and object state.
std::string FloorState(const Stage& floor) {
  std::string text;
  for (const MapData::MapUnit& cell : floor.mapData.listData) {
    text += std::to_string(static_cast<int>(cell.fogState)) + (cell.watch ? "w" : "") + (cell.detect ? "d" : "");
    if (cell.HasMonster()) text += cell.monster->monsterId + ":" + std::to_string(cell.monster->hp);
    if (cell.HasInteraction()) {
      text += cell.interaction->interactionId + std::to_string(static_cast<int>(cell.interaction->interactionState));
    }
    text += ";";
  }
  return text;
}

class SnapshotTest : public ExpeditionTest {
 protected:
  void SetUp() override {
    StartTown(kTwoFloorStage - 1);
    SendParty(kTwoFloorStage, 30);
  }

  // Walks the floor until a monster is next in line, then taps it: the fight's turn is still playing out on return.
  void StartAFight() {
    MapData::MapUnit* cell = WalkToAMonster();
    ASSERT_NE(cell, nullptr);
    beforeFight = Game().battleData.Text();
    Tap(CellPath(*cell));
  }

  std::string beforeFight;  // The run as stored just before the fight's tap.
};

}  // namespace

TEST_F(SnapshotTest, LeavingAndRestartingResumesTheSameFloor) {
  ClearFloor();
  ASSERT_EQ(Battle().floorIndex, 1);
  for (int step = 0; step < 3; ++step) TapCell(*NextCell());
  DismissAlerts();
  const std::string floor = FloorState(Floor());
  const int hp = Party().hp;
  const float food = Party().food;
  const DictInt take = SceneTransfer::dictItemsTakeBack;
  const int money = SceneTransfer::moneyTakeBack;
  const int left = Battle().totalLeftEnemy;
  Leave();
  EXPECT_TRUE(Game().inbattle);
  Restart();
  PassOpening();
  Resume();
  EXPECT_EQ(Battle().floorIndex, 1);
  EXPECT_THAT(TextOf("goTextFloor"), testing::HasSubstr("2/2"));
  EXPECT_EQ(FloorState(Floor()), floor);
  EXPECT_EQ(Party().hp, hp);
  EXPECT_EQ(Party().food, food);
  EXPECT_EQ(SceneTransfer::dictItemsTakeBack, take);
  EXPECT_EQ(SceneTransfer::moneyTakeBack, money);
  EXPECT_EQ(Battle().totalLeftEnemy, left);
  // And it plays on to the win.
  ClearFloor();
  EXPECT_TRUE(Battle().bWin);
}

TEST_F(SnapshotTest, ClosingTheWindowOnASettledFloorKeepsTheRun) {
  for (int step = 0; step < 3; ++step) TapCell(*NextCell());
  DismissAlerts();
  const std::string floor = FloorState(Floor());
  const int hp = Party().hp;
  Game::Quit();
  EXPECT_TRUE(Game().inbattle);
  Restart();
  PassOpening();
  Resume();
  EXPECT_EQ(FloorState(Floor()), floor);
  EXPECT_EQ(Party().hp, hp);
}

// The run is stored after every step, so a game killed on the floor loses at most the step it was taking.
TEST_F(SnapshotTest, AKilledGameResumesFromItsLastSettledStep) {
  for (int step = 0; step < 3; ++step) TapCell(*NextCell());
  DismissAlerts();
  Settle();
  Step();
  const std::string floor = FloorState(Floor());
  const int hp = Party().hp;
  const float food = Party().food;
  Restart();
  PassOpening();
  Resume();
  EXPECT_EQ(FloorState(Floor()), floor);
  EXPECT_EQ(Party().hp, hp);
  EXPECT_EQ(Party().food, food);
}

TEST_F(SnapshotTest, ClosingTheWindowWhileATurnPlaysOutKeepsNoHalfTurn) {
  ASSERT_NO_FATAL_FAILURE(StartAFight());
  ASSERT_FALSE(ControlManager::controlable());
  Game::Quit();
  EXPECT_TRUE(Game().inbattle);
  EXPECT_EQ(Game().battleData.Text(), beforeFight);
}

TEST_F(SnapshotTest, ASaveBetweenStepsOfAResumedRunKeepsTheSnapshotAsItWasTaken) {
  Leave();
  Resume();
  for (int step = 0; step < 3; ++step) TapCell(*NextCell());
  const std::string stored = Game().battleData.Text();
  SceneTransfer::Loot(Res::kMetal, 5);
  GameData::Save();
  EXPECT_EQ(Game().battleData.Text(), stored);
  GameData::Load();
  EXPECT_EQ(Game().battleData.Text(), stored);
}

TEST_F(SnapshotTest, NoLeavingWhileATurnPlaysOut) {
  ASSERT_NO_FATAL_FAILURE(StartAFight());
  ASSERT_FALSE(ControlManager::controlable());
  Tap("TempLeave");
  Tap("ForceBackTown");
  EXPECT_TRUE(Probe::Dialogs().empty());
  SettleTurn();
  EXPECT_EQ(Scene::ActiveName(), SceneName::kExpedition);
}

TEST_F(SnapshotTest, NoDoesNotLeave) {
  Tap("TempLeave");
  Tap("DialogConfirm/ClickNo");
  Settle();
  EXPECT_EQ(Scene::ActiveName(), SceneName::kExpedition);
}

TEST_F(SnapshotTest, ASnapshotThatCannotBeResumedIsDroppedAndThePlayerTold) {
  Leave();
  const std::int64_t money = Game().money;
  Game().battleData = *Json::Document::Parse(R"({"stageId": 5, "floorIndex": "one"})");
  GameData::Save();
  const std::string broken = saves.Read("gamesave.save");
  ExpectProblem("cannot be resumed");
  Resume();
  EXPECT_EQ(TopDialog(), "DialogAlert");
  Tap("DialogAlert/Hide");
  StepUntil([] { return Scene::ActiveName() == SceneName::kTown; });
  Step();
  EXPECT_FALSE(Game().inbattle);
  EXPECT_EQ(Game().money, money);
  // The file as it was is kept, and the town says where.
  EXPECT_EQ(saves.Read("gamesave.save.bad"), broken);
  EXPECT_TRUE(Shows("gamesave.save.bad"));
  GameData::Load();
  EXPECT_FALSE(Game().inbattle);
}
