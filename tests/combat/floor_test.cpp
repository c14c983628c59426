/*
 * Covers the grid of a floor, the building of a floor from a record, and the generator of endless
 * floors. A StageData record goes through Stage::FromStageData, which places contents at random,
 * so the tests look at rules that hold for any layout and repeat the build many times with seeded
 * dice. The counters of a stage tie the parts together: they have to match what was really placed,
 * or the exit could never open.
 */
#include <map>
#include <set>

#include "combat/combat_fixture.h"
#include "combat/endless_floor.h"
#include "tables/util.h"

namespace {

using StageHelper::StageData;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

// "00 10 11": the x and y of each cell.
std::string Places(const MapData::Cells& cells) {
  // Writes no separator between x and y, so it is readable only for coordinates below 10.
  std::string text;
  for (const auto* cell : cells) text += (text.empty() ? "" : " ") + std::to_string(cell->x) + std::to_string(cell->y);
  return text;
}

TEST(Grid, NeighboursAndSpiral) {
  MapData map = MapData::OfSize(3, 3);
  EXPECT_EQ(map.GetMapUnit(3, 0), nullptr);
  EXPECT_EQ(map.GetMapUnit(0, -1), nullptr);
  EXPECT_EQ(Places(map.GetNeighborMapUnits(map.listData[0])), "10 01");
  // Neighbours come in a fixed order, left, right, up and down when y grows downwards; a corner
  // simply leaves out the two that fall outside.
  EXPECT_EQ(Places(map.GetNeighborMapUnits(map.listData[4])), "01 21 10 12");
  // The walk starts at the origin, goes round the edge and closes on the middle. The narrow maps
  // below check that no cell is visited twice when a ring shrinks to a single row or column.
  EXPECT_EQ(Places(map.GetDataOut2In()), "00 10 20 21 22 12 02 01 11");
  EXPECT_EQ(Places(MapData::OfSize(3, 2).GetDataOut2In()), "00 10 20 21 11 01");
  EXPECT_EQ(Places(MapData::OfSize(1, 3).GetDataOut2In()), "00 01 02");
  EXPECT_EQ(Places(MapData().GetDataOut2In()), "");
}

TEST(Grid, Reach) {
  MapData map = MapData::OfSize(6, 3);
  // One opened cell with seen cells beside it. Melee reaches the opened cell and its seen
  // neighbours, range adds the seen cell two steps away, and 40, three steps away, stays out of
  // both.
  map.GetMapUnit(1, 0)->fogState = FogState::opened;
  for (const int x : {0, 2, 3, 4}) map.GetMapUnit(x, 0)->fogState = FogState::seen;
  EXPECT_EQ(Places(map.GetMapUnitMelee()), "10 00 20");
  EXPECT_EQ(Places(map.GetMapUnitRange()), "10 00 20 30");
  // Holds the seen cells and also the hidden ones within two steps of the opened cell: 12 is in,
  // 31 is out.
  EXPECT_EQ(Places(map.GetMapUnitInEnemyRange()), "00 10 20 30 40 01 11 21 12");
}

class Floors : public CombatTest {
 protected:
  // Seeded dice give varied layouts that are still the same on each run, so a failure can be
  // repeated.
  Floors() { UseSeededDice(); }

  static StageData Record(int width, int height, const char* monsters, const char* interactions = "出口") {
    StageData record;
    record.width = width;
    record.height = height;
    record.level = 3;
    record.strMonsterInfos = monsters;
    record.strInteractions = interactions;
    return record;
  }

  static Stage Build(const StageData& record) {
    Stage floor;
    floor.FromStageData(record);
    return floor;
  }

  // Lists what really stands on the cells, not what the record asked for; the suffixes tell ranks
  // of the same monster apart.
  static Texts Contents(const Stage& floor) {
    Texts found;
    for (const auto& cell : floor.mapData.listData) {
      if (cell.HasInteraction()) found.push_back(cell.interaction->interactionId);
      if (!cell.HasMonster()) continue;
      const Monster& monster = *cell.monster;
      found.push_back(monster.monsterId + (monster.isElite ? " elite" : "") + (monster.isBoss ? " boss" : ""));
    }
    return found;
  }

  static MapData::MapUnit& Start(Stage& floor) {
    return *floor.mapData.GetMapUnit(floor.mapData.startX, floor.mapData.startY);
  }
};

TEST_F(Floors, ThePartyStartsInPeace) {
  // An entry without a number stands for one: "狼:2|弓手" gives two wolves and one shooter.
  StageData record = Record(7, 7, "狼:2|弓手", "出口|陷阱:2");
  record.strEliteInfos = "狼";
  record.strBossInfos = "狼";
  for (int i = 0; i < 100; ++i) {
    Stage floor = Build(record);
    ASSERT_THAT(Contents(floor),
                UnorderedElementsAre("狼", "狼", "弓手", "狼 elite", "狼 boss", "出口", "陷阱", "陷阱"));
    for (const auto& cell : floor.mapData.listData) {
      const int distance = cell.DistanceTo(Start(floor));
      ASSERT_EQ(cell.fogState, distance == 0 ? FogState::opened : distance == 1 ? FogState::seen : FogState::hidden);
      // The start and its neighbours are empty, and no shooter stands within two steps, so the
      // party is not under fire before its first move.
      ASSERT_TRUE(distance > 1 || cell.IsEmpty());
      if (!cell.HasMonster()) continue;
      ASSERT_TRUE(distance > 2 || !cell.monster->IsRanged());
      ASSERT_EQ(cell.monster->level, 3);
      ASSERT_EQ(cell.monster->hp, cell.monster->GetHpMax());
    }
  }
}

TEST_F(Floors, TheExitOpensWithTheLastTarget) {
  StageData record = Record(5, 5, "狼:3");
  record.strEliteInfos = record.strBossInfos = "狼";
  // These are the numbers still to be dealt with, not the numbers placed: three wolves stand on
  // the floor, but one is enough.
  record.monsterCount = record.eliteCount = record.bossCount = record.interactionCount = 1;
  Stage floor = Build(record);
  const auto& exit = *floor.mapData.Where([](const auto& cell) { return cell.Holds("出口"); }).at(0);
  // The monster count is lowered twice on purpose: the second call finds 0 and must leave it
  // there, or the final check would see -1. The loop looks at the exit before each step, so it
  // must still be shut while only the last count remains.
  for (const auto lower : {&Stage::DecMonsterCount, &Stage::DecMonsterCount, &Stage::DecEliteCount,
                           &Stage::DecBossCount, &Stage::DecInteractionCount}) {
    floor.CheckExit();
    EXPECT_FALSE(exit.detect);
    EXPECT_TRUE(exit.interaction->CanShowDialog());
    (floor.*lower)();
  }
  floor.CheckExit();
  EXPECT_EQ(floor.monsterCount, 0);
  EXPECT_TRUE(exit.detect);
  EXPECT_EQ(exit.interaction->interactionState, Interaction::InteractionState::afterinter);
  EXPECT_FALSE(exit.interaction->CanShowDialog());
}

TEST_F(Floors, ARecordThatAsksTooMuchStillGivesAFloorThatCanBeFinished) {
  StageData record = Record(2, 2, "没有:1|狼:2000000000", "陷阱:5|没有|出口|泉水");
  record.strBossInfos = "狼";
  record.monsterCount = 9;
  record.bossCount = 1;
  Stage floor = Build(record);
  // Four cells less the start leave three. The exit keeps its place although two billion wolves
  // were asked for, and they get the other two.
  EXPECT_THAT(Contents(floor), UnorderedElementsAre("狼", "狼", "出口"));
  // Both counts drop to what was placed, 9 to 2 and 1 to 0; otherwise the exit would wait for
  // monsters that do not exist.
  EXPECT_THAT((std::vector{floor.monsterCount, floor.bossCount}), ElementsAre(2, 0));
  EXPECT_TRUE(Start(floor).IsEmpty());
  EXPECT_EQ(log.Count("the tables have no 没有"), 2);
  EXPECT_EQ(log.Count("failed find total empty start point"), 1);

  // Impossible sizes still produce a floor, with nothing on it but the exit. This comes after the
  // log is counted, since another build could add lines.
  EXPECT_THAT(Contents(Build(Record(-1, -1, "狼"))), ElementsAre("出口"));
}

TEST_F(Floors, EndlessFloorsKeepTheirRules) {
  for (const char* id : {"光鸽", "地狱炸弹"}) tables.Add("monsters", id);
  for (const char* id : {"龙", "巫幽王", "邪神使徒"}) tables.Add("monsters", id, {{"是否大boss", "是"}});
  tables.Add("monsters", "村民", {{"无尽是否出现", "否"}});
  Reload();
  std::map<std::string, std::set<std::string>> seen;
  // Adds up the counts of the ids that contain the mark, but records all ids under the kind,
  // whether they match or not. An empty mark matches everything.
  const auto tally = [&](const std::string& kind, const std::string& infos, std::string_view mark = "") {
    int total = 0;
    for (const auto& [id, count] : Util::String2DictInt(infos)) {
      seen[kind].insert(id);
      if (id.find(mark) != std::string::npos) total += count;
    }
    return total;
  };
  const auto within = [](auto lowest, auto highest) {
    return testing::AllOf(testing::Ge(lowest), testing::Le(highest));
  };
  // Enough floors to meet each monster that may appear: among them are 20 big boss floors below
  // index 100 and 30 from there on.
  for (int index = 0; index < 250; ++index) {
    const auto record = EndlessFloor::Generate(index);
    const int cells = record->width * record->height;
    // A record must survive being built and read back unchanged, counts included, so the generator
    // may not ask for more than fits.
    ASSERT_EQ(Build(*record).GetStageData(), record);
    ASSERT_THAT(record->width, within(6, 9));
    ASSERT_THAT(record->height, within(6, 12));
    ASSERT_EQ(record->level, index / 2 + 1);
    // On a floor of 6 by 6 this allows 3 to 5 monsters, on one of 9 by 12 it allows 10 to 16.
    ASSERT_THAT(tally("ordinary", record->strMonsterInfos),
                within(std::max(cells / 10, record->monsterCount), cells * 15 / 100));
    ASSERT_THAT(tally("elite", record->strEliteInfos), within(std::max(2, record->eliteCount), 5));
    // Each fifth floor, from index 4 on, has a big boss; from index 100 the choice widens.
    ASSERT_EQ(tally(index % 5 != 4 ? "boss" : index < 100 ? "big" : "deep", record->strBossInfos), 1);
    ASSERT_EQ(record->bossCount, 1);
    ASSERT_EQ(tally("", record->strInteractions, "出口"), 1);
    // The camp comes on the floor just before the big boss.
    ASSERT_EQ(tally("", record->strInteractions, "营地"), index % 5 == 3 ? 1 : 0);
    ASSERT_THAT(tally("", record->strInteractions, "陷阱"), within(1, 4));
    ASSERT_THAT(tally("", record->strInteractions, "箱"), within(1, 3));
    ASSERT_THAT(tally("", record->strInteractions, "泉水"), within(0, 3));
  }
  // 村民 is barred by its table, 光鸽 appears nowhere, and 地狱炸弹 comes only as an ordinary monster.
  EXPECT_THAT(seen["ordinary"], UnorderedElementsAre("狼", "弓手", "地狱炸弹"));
  EXPECT_THAT(seen["elite"], UnorderedElementsAre("狼", "弓手"));
  EXPECT_THAT(seen["boss"], UnorderedElementsAre("狼", "弓手"));
  EXPECT_THAT(seen["big"], UnorderedElementsAre("龙"));
  EXPECT_THAT(seen["deep"], UnorderedElementsAre("龙", "巫幽王", "邪神使徒"));
}

TEST_F(Floors, EndlessCostsBendAtFloor120) {
  // Replaces the seeded dice of the constructor, because the offsets have to be chosen exactly.
  dice = ScriptedRandom::Install();
  const struct {
    int index;
    // The highest light cost climbs 0.05 a floor, from 0.2 at index 0 to 6.15 at index 119, then
    // dips to 6.12 at index 120.
    float food, light, san;  // At the lowest, the highest and the highest offset.
  } cases[] = {{0, 0, 0.2f, 0.16f}, {119, 5.7f, 6.15f, 4.92f}, {120, 6, 6.12f, 4.9f}};
  for (const auto& c : cases) {
    dice->ints = {6, 6, -99, 99, 99};
    const auto record = EndlessFloor::Generate(c.index);
    EXPECT_FLOAT_EQ(record->foodCostPerTurn, c.food);
    EXPECT_FLOAT_EQ(record->lightCostPerTurn, c.light);
    EXPECT_FLOAT_EQ(record->sanCostPerTurn, c.san);
  }
}

TEST_F(Floors, AnEndlessFloorDoesWithoutWhatTheTablesLack) {
  // Index 4 calls for a big boss and the small tables hold none. The count must fall to 0, or the
  // exit would stay shut.
  const auto record = EndlessFloor::Generate(4);
  EXPECT_EQ(record->bossCount, 0);
  EXPECT_EQ(log.Count("no boss for the endless stage"), 1);
  EXPECT_THAT(Contents(Build(*record)), testing::Contains("出口"));
}

}  // namespace
