#include "app/game.h"
#include "combat/battle_data.h"
#include "expedition/expedition_fixture.h"
#include "tables/ids.h"
#include "tables/lang_helper.h"
#include "tables/scene_names.h"
#include "tables/util.h"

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

namespace {

// What the player reads when the expedition could not be taken up again.
std::string DroppedNotice() {
  return Util::ReplaceAll(LangHelper::GetString("exp_snapshot_lost"), "$file$", "gamesave.save.bad");
}

// The town tells the player once, in the alert that shows; no second alert follows it.
void ExpectToldOnce(Driver& game) {
  game.StepUntil([&] { return game.TopDialog() == "DialogAlert"; });
  ASSERT_EQ(game.TopDialog(), "DialogAlert");
  EXPECT_EQ(game.TextOf("DialogAlert/goText"), DroppedNotice());
  game.Tap("DialogAlert/Hide");
  game.Step(3 * Driver::kFramesPerSecond);
  EXPECT_EQ(game.TopDialog(), "");
}

}  // namespace

TEST_F(SnapshotTest, ASnapshotThatCannotBeResumedIsDroppedAndThePlayerToldOnce) {
  Leave();
  const std::int64_t money = Game().money;
  Game().battleData = *Json::Document::Parse(R"({"stageId": 5, "floorIndex": "one"})");
  GameData::Save();
  const std::string broken = saves.Read("gamesave.save");
  ExpectProblem("cannot be resumed");
  Tap("ContinueStage");
  // The expedition finds that it cannot go on and hands back to the town at once.
  Tap("DialogConfirm/ClickYes");
  StepUntil([] { return Scene::ActiveName() == SceneName::kTown; });
  ASSERT_NO_FATAL_FAILURE(ExpectToldOnce(*this));
  EXPECT_FALSE(Game().inbattle);
  EXPECT_EQ(Game().money, money);
  // The file as it was is kept.
  EXPECT_EQ(saves.Read("gamesave.save.bad"), broken);
  GameData::Load();
  EXPECT_FALSE(Game().inbattle);
}

namespace {

// A file whose stored expedition cannot be played on, met as the game starts: it is set aside as it is on disk before
// the town saves anything, the town stays, and the player is told once.
struct BrokenAtStart {
  const char* name;
  bool atAnEnding;       // The expedition is stored at the gain dialog of a defeat, else as the player left it.
  std::string from, to;  // What is then changed in the file's text.
};

void PrintTo(const BrokenAtStart& broken, std::ostream* out) { *out << broken.name; }

class BrokenAtStartTest : public SnapshotTest, public testing::WithParamInterface<BrokenAtStart> {};

}  // namespace

TEST_P(BrokenAtStartTest, IsSetAsideAsItWasAndTheTownStays) {
  if (GetParam().atAnEnding) {
    Battle().GameOver();
    Step();
  } else {
    Leave();
  }
  ASSERT_TRUE(Game().inbattle);
  const std::string stored = saves.Read("gamesave.save");
  ASSERT_NE(stored.find(GetParam().from), std::string::npos);
  const std::string broken = Util::ReplaceAll(stored, GetParam().from, GetParam().to);
  saves.Write("gamesave.save", broken);
  const std::int64_t money = Game().money;
  ExpectProblem("cannot be resumed");
  Restart();
  PassOpening();
  ASSERT_NO_FATAL_FAILURE(ExpectToldOnce(*this));
  EXPECT_EQ(Scene::ActiveName(), SceneName::kTown);
  EXPECT_EQ(saves.Read("gamesave.save.bad"), broken);
  EXPECT_FALSE(Game().inbattle);
  EXPECT_EQ(Game().money, money);
  // What the town saves since is the game without the expedition.
  Restart();
  PassOpening();
  Step(kFramesPerSecond);
  EXPECT_EQ(Scene::ActiveName(), SceneName::kTown);
  EXPECT_FALSE(Game().inbattle);
  EXPECT_EQ(Game().money, money);
}

INSTANTIATE_TEST_SUITE_P(
    Each, BrokenAtStartTest,
    testing::Values(BrokenAtStart{"AnEndingThatIsNone", true, "\"wd_gameover1\"", "\"wd_nothing\""},
                    BrokenAtStart{"AWinThatIsNone", true, "\"won\":false", "\"won\":true"},
                    BrokenAtStart{"AFloorNumberThatIsNone", false, "\"floorIndex\":0", "\"floorIndex\":\"one\""}),
    [](const auto& info) { return std::string(info.param.name); });
