/*
 * Plays expeditions to check how a floor ends: the exit's question, the locked change to the next
 * floor, the win after the last one, the monsters left behind and the chests that the last monster
 * leaves. Some tests walk to the exit through ReachExit; others change cells, counters or hit
 * points directly and then call CheckExit or CheckMonsterDead themselves. The last test measures
 * the laid floor against the bars on the screen.
 */
#include "expedition/expedition_fixture.h"
#include "expedition/views/team_container.h"
#include "options/game_option.h"
#include "support/scripted_random.h"
#include "tables/ids.h"
#include "tables/lang_helper.h"

namespace {

constexpr int kTwoFloorStage = 5;

class FloorsTest : public ExpeditionTest {
 protected:
  // Plays the first floor up to the exit's question.
  void ReachExit() {
    for (int turn = 0; turn < 400 && TopDialog() != "DialogConfirm"; ++turn) {
      DismissAlerts();
      // Closing an alert can bring the exit's question to the top, and a cell tapped then would
      // lie behind it.
      if (TopDialog() == "DialogConfirm") break;
      MapData::MapUnit* cell = NextCell();
      ASSERT_NE(cell, nullptr);
      TapCell(*cell);
    }
    ASSERT_EQ(TopDialog(), "DialogConfirm");
  }
};

}  // namespace

TEST_F(FloorsTest, TheLockHoldsFromTheExitsAnswerToTheEndOfTheFloorChange) {
  StartTown(kTwoFloorStage - 1);
  SendParty(kTwoFloorStage, 30);
  ReachExit();
  EXPECT_TRUE(Shows(LangHelper::GetString("wd_next_level")));
  Tap("DialogConfirm/ClickYes");
  ASSERT_TRUE(Battle().IsChangingFloor());
  int frames = 0;
  // The 300 frames bound a change that never ends, and the lock is read before each step so that a
  // single open frame is caught.
  while (Battle().IsChangingFloor() && frames < 300) {
    EXPECT_GE(Probe::LockCount(), 1) << "frame " << frames;
    // Neither button can leave a floor that is half gone.
    if (frames == 10) {
      Tap("TempLeave");
      Tap("ForceBackTown");
    }
    Step();
    ++frames;
  }
  EXPECT_EQ(Battle().floorIndex, 1);
  EXPECT_EQ(Probe::LockCount(), 0);
  EXPECT_TRUE(Probe::Dialogs().empty());
  // The floor is laid anew: 25 cells take a frame each, twice, with waits of 1, 0.8 and 0.5 s.
  EXPECT_GT(frames, 2 * 25 + 2 * Driver::kFramesPerSecond);
}

TEST_F(FloorsTest, AStageOfOneFloorIsWonThroughItsExit) {
  StartTown();
  SendParty(0, 30);
  EXPECT_THAT(TextOf("goTextFloor"), testing::HasSubstr("1/1"));
  EXPECT_EQ(Battle().totalLeftEnemy, 0);
  for (const MapData::MapUnit& cell : Floor().mapData.listData) EXPECT_TRUE(Has(CellPath(cell)));
  ReachExit();
  EXPECT_TRUE(Shows(LangHelper::GetString("wd_finish_battle_1")));
  Tap("DialogConfirm/ClickYes");
  StepUntil([this] { return TopDialog() == "DialogGain"; });
  EXPECT_TRUE(Battle().bWin);
  // Winning must not count on to a second floor: the label still reads 1/1.
  EXPECT_THAT(TextOf("goTextFloor"), testing::HasSubstr("1/1"));
}

TEST_F(FloorsTest, MonstersLeftBehindCountAgainstTheStars) {
  StartTown(kTwoFloorStage - 1);
  SendParty(kTwoFloorStage, 30);
  int alive = 0;
  for (MapData::MapUnit& cell : Floor().mapData.listData) {
    if (cell.HasMonster()) ++alive;
  }
  ASSERT_GT(alive, 0);
  // The exit opens at once, and the monsters stay where they are.
  Floor().bossCount = Floor().eliteCount = Floor().monsterCount = Floor().interactionCount = 0;
  // With the four counts at zero CheckExit finds nothing left to do, and NextSubStage is called
  // directly, past the walk to the exit and its question.
  Floor().CheckExit();
  Battle().NextSubStage();
  StepUntil([] { return !BattleMain::main->IsChangingFloor(); });
  EXPECT_EQ(Battle().floorIndex, 1);
  EXPECT_EQ(Battle().totalLeftEnemy, alive);
}

TEST_F(FloorsTest, TheLastMonsterLeavesNoChestWhenNoCellIsFree) {
  StartTown();
  SendParty(0);
  int objects = 0;
  for (MapData::MapUnit& cell : Floor().mapData.listData) {
    // Cells without an object get lamp oil, so each cell is filled and `objects` equals the number
    // of cells; a chest put on top of that would have no cell of its own.
    if (!cell.HasInteraction()) cell.interaction = std::make_shared<Interaction>(InteractionId::kLampOil);
    ++objects;
    if (cell.HasMonster()) cell.monster->hp = 0;
  }
  Battle().CheckMonsterDead();
  int after = 0;
  for (const MapData::MapUnit& cell : Floor().mapData.listData) {
    EXPECT_FALSE(cell.HasMonster());
    if (cell.HasInteraction()) ++after;
  }
  EXPECT_EQ(after, objects);
}

TEST_F(FloorsTest, TheLastMonsterOfAMainStageFloorLeavesOneToThreeChests) {
  StartTown();
  SendParty(0);
  const auto chests = [] {
    return std::ranges::count_if(Floor().mapData.listData, [](const MapData::MapUnit& cell) {
      return cell.HasInteraction() && cell.interaction->IsOfKind(InteractionId::kChestMark);
    });
  };
  // The floor may be laid with chests of its own, so only the difference counts: 2 before and 4
  // after would be 2 new ones.
  const auto before = chests();
  for (MapData::MapUnit& cell : Floor().mapData.listData) {
    if (cell.HasMonster()) cell.monster->hp = 0;
  }
  Battle().CheckMonsterDead();
  EXPECT_GE(chests() - before, 1);
  EXPECT_LE(chests() - before, 3);
}

TEST_F(FloorsTest, TheKindOfAChestFollowsItsDrawUpToADrawOfExactlyOne) {
  StartTown();
  SendParty(0);
  std::string monsterId;
  for (MapData::MapUnit& cell : Floor().mapData.listData) {
    // A monster laid with the floor lends an id that the tables know; then the floor is stripped,
    // so that the chest's cell can be foretold.
    if (cell.HasMonster()) monsterId = cell.monster->monsterId;
    cell.monster = nullptr;
    cell.interaction = nullptr;
  }
  ASSERT_FALSE(monsterId.empty());
  const std::pair<float, const char*> cases[] = {
      {0, InteractionId::kPlainChest},      {0.59f, InteractionId::kPlainChest}, {0.6f, InteractionId::kSturdyChest},
      {0.89f, InteractionId::kSturdyChest}, {0.9f, InteractionId::kOrnateChest}, {1, InteractionId::kOrnateChest}};
  const auto dice = ScriptedRandom::Install();
  for (const auto& [draw, kind] : cases) {
    // Every float draw gives `draw` and every integer draw its lowest: one chest, on the first empty cell.
    dice->defaultShare = draw;
    // Chests of earlier draws stay, so the empty cells are looked up afresh each round. The
    // monster goes on the last one and the chest is awaited on the first, which keeps the two
    // apart.
    MapData::MapUnit& last = *Floor().mapData.Where([](const MapData::MapUnit& c) { return c.IsEmpty(); }).back();
    last.monster = std::make_shared<Monster>();
    // MakeFull is not called, so the monster keeps the hit points it is built with, and the check
    // takes it for dead.
    last.monster->monsterId = monsterId;
    last.monster->level = 1;
    MapData::MapUnit& first = *Floor().mapData.Where([](const MapData::MapUnit& c) { return c.IsEmpty(); }).front();
    Battle().CheckMonsterDead();
    ASSERT_TRUE(first.HasInteraction()) << draw;
    EXPECT_EQ(first.interaction->interactionId, kind) << draw;
  }
  Random::Seed(1);
}

TEST_F(FloorsTest, AnEnemyTurnStillPlayingOutDoesNotOpenTheLockDuringTheFloorChange) {
  StartTown(kTwoFloorStage - 1);
  SendParty(kTwoFloorStage, 30);
  DismissAlerts();
  MapData& map = Floor().mapData;
  MapData::MapUnit& start = *map.GetMapUnit(map.startX, map.startY);
  std::vector<MapData::MapUnit*> seen;
  for (MapData::MapUnit* cell : map.GetNeighborMapUnits(start)) {
    if (cell->fogState == FogState::seen) seen.push_back(cell);
  }
  ASSERT_GE(seen.size(), 2u);
  for (MapData::MapUnit* cell : seen) cell->monster.reset();
  seen[0]->interaction = std::make_shared<Interaction>(InteractionId::kExit);
  seen[0]->interaction->interactionState = Interaction::InteractionState::afterinter;
  seen[1]->interaction.reset();
  seen[1]->monster = std::make_shared<Monster>();
  seen[1]->monster->monsterId = "哥布林投石手";
  seen[1]->monster->level = 1;
  seen[1]->monster->MakeFull();
  Battle().RefreshWatch();
  // The shot from range takes 0.8 s, and the player says yes at once.
  TapCell(*seen[0]);
  ASSERT_EQ(TopDialog(), "DialogConfirm");
  Tap("DialogConfirm/ClickYes");
  for (int frames = 0; Battle().IsChangingFloor() && frames < 300; ++frames) {
    ASSERT_GE(Probe::LockCount(), 1) << "frame " << frames;
    Step();
  }
  // This also catches a change that never began, when the loop above would have checked nothing.
  EXPECT_EQ(Battle().floorIndex, 1);
  EXPECT_EQ(Probe::LockCount(), 0);
}

TEST_F(FloorsTest, AFloorOfEightRowsShowsWholeBetweenTheBarsWithTheLongestTargetsInEnglish) {
  StartTown(59);
  GameOption::main->lang = Lang::kEnglish;
  SendParty(10001, 70);
  ASSERT_EQ(Floor().mapData.height, 8);
  Floor().bossCount = 1;
  Floor().eliteCount = 12;
  Floor().monsterCount = 14;
  Floor().interactionCount = 13;
  Step(2);

  const Object& targets = Find("StageTargetList");
  // Less than two title heights means one line: with a title 30 high, the list must stay under 60.
  EXPECT_LT(targets.ScreenRect().h, 2 * Find("StageTargetList/goTextTitle").ScreenRect().h) << "the targets wrap";
  const float barBottom = targets.Parent()->ScreenRect().y;
  const float panelTop = TeamContainer::main->Top();
  for (const MapData::MapUnit& cell : Floor().mapData.listData) {
    // Screen y grows upwards, and 50 is kept free above and below the cell's point: at y 900 the
    // bar must begin at 950 or higher and the panel end at 850 or lower.
    const Vec2 at = ScreenPointOf(cell);
    EXPECT_LE(at.y + 50, barBottom) << CellPath(cell) << " is under the top bar";
    EXPECT_GE(at.y - 50, panelTop) << CellPath(cell) << " is under the party panel";
  }
}
