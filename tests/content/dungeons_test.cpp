// Stages, monsters and what lies on the floors: every floor can be built, finished and swept.
#include <algorithm>
#include <set>

#include "content/shipped_content.h"
#include "tables/interaction_helper.h"
#include "tables/util.h"

namespace {

// Adds up the counts of an id-to-count text, whatever the ids are.
int Total(const std::string& counts) {
  int total = 0;
  for (const auto& [id, count] : Util::String2DictInt(counts)) total += count;
  return total;
}

// Ids a player can pick directly; floors inside a stage are reached through its subStages instead.
std::vector<int> SelectableStages() {
  std::vector<int> ids{StageId::kSpecial1, StageId::kSpecial2, StageId::kSpecial3};
  for (int id = 0; id <= StageId::kLastMain; ++id) ids.push_back(id);
  return ids;
}

TEST_F(ShippedContent, EveryFloorBelongsToOneStageAndEveryStageHoldsAChest) {
  // A multiset keeps repeats, so a floor used by two stages appears twice here but once among the
  // table's keys, and the final comparison fails. A row that no stage reaches fails it too.
  std::multiset<std::string> played;
  for (const int id : SelectableStages()) {
    SCOPED_TRACE(id);
    const auto stage = StageHelper::GetStageData(id);
    ASSERT_TRUE(stage);
    played.insert(stage->id);
    // Monsters may all drop nothing, and a sweep that finds nothing cannot be collected.
    EXPECT_NE(stage->strInteractions.find("箱"), std::string::npos);

    // A stage without floors of its own counts as its own last floor.
    auto last = stage;
    for (const std::string& floor : stage->subStages) {
      last = StageHelper::GetStageData(floor);
      ASSERT_TRUE(last) << floor;
      EXPECT_TRUE(last->subStages.empty()) << "sweeps and the floor count see one level only";
      played.insert(floor);
    }
    // Main stages 9, 19, 29 and so on, and the ids past the endless stage, must end with exactly
    // one boss to kill, and that one a big boss.
    if (id % 10 == 9 || id > StageId::kEndless) {
      ASSERT_EQ(last->bossCount, 1);
      EXPECT_TRUE(MonsterHelper::GetMonsterData(Util::String2DictInt(last->strBossInfos).begin()->first)->isBigBoss);
    }
  }
  const auto all = StageHelper::GetAllDictDataKeys();
  EXPECT_EQ(played, std::multiset<std::string>(all.begin(), all.end()));
}

// Quests and chests work out the player's progress from a stage's level.
TEST_F(ShippedContent, MainStagesRiseInLevel) {
  for (int id = 1; id <= StageId::kLastMain; ++id) {
    // The rise must be strict, since two stages of equal level would leave the progress unclear.
    EXPECT_GT(StageHelper::GetStageData(id)->level, StageHelper::GetStageData(id - 1)->level) << id;
  }
}

TEST_F(ShippedContent, EveryFloorHasOneExitRoomToStartAndNoMoreToKillThanItPlaces) {
  std::set<std::string> monsters;
  std::set<std::string> interactions;
  std::set<std::string> mapTypes;
  for (const auto& floor : Floors()) {
    SCOPED_TRACE(floor->id);
    int placed = Total(floor->strInteractions);
    // The same rule runs over common monsters, elites and bosses: no more to kill than are placed,
    // or the floor could not be finished.
    for (const auto& [counts, toKill] :
         {std::pair(floor->strMonsterInfos, floor->monsterCount), std::pair(floor->strEliteInfos, floor->eliteCount),
          std::pair(floor->strBossInfos, floor->bossCount)}) {
      EXPECT_TRUE(toKill >= 0 && toKill <= Total(counts)) << counts;
      placed += Total(counts);
      for (const auto& [id, count] : Util::String2DictInt(counts)) monsters.insert(id);
    }
    // Monsters and objects together may fill at most half of the cells, rounded down: 40 on a
    // floor of 9 by 9.
    EXPECT_LE(placed, floor->width * floor->height / 2);
    EXPECT_EQ(ValueOr(Util::String2DictInt(floor->strInteractions), "出口"), 1);
    for (const auto& [id, count] : Util::String2DictInt(floor->strInteractions)) interactions.insert(id);
    mapTypes.insert(floor->strMapType);
  }

  // Nothing is placed that the tables lack, and nothing in the tables is never met.
  const auto asSet = [](const std::vector<std::string>& ids) { return std::set(ids.begin(), ids.end()); };
  EXPECT_EQ(monsters, asSet(MonsterHelper::GetAllDictDataKeys()));
  EXPECT_EQ(interactions, asSet(InteractionHelper::GetAllDictDataKeys()));
  // Equality works both ways, so a new map type has to be added here and one that is no longer
  // used has to go.
  EXPECT_EQ(mapTypes,
            asSet({"草原", "森林", "城堡", "深渊", "神殿", "沙漠", "地狱", "雪原", "冰塞", "荒野", "古战场"}));
}

TEST_F(ShippedContent, TheEndlessStageHasMonstersOfEveryKind) {
  const std::set<std::string> heldBack{"光鸽", "地狱炸弹", "巫幽王", "邪神使徒"};
  // These ids are left out of the count below, so a renamed one must fail here and not slip
  // quietly back into it.
  for (const std::string& id : heldBack) EXPECT_TRUE(MonsterHelper::GetMonsterData(id)) << id;
  EXPECT_GE(Monsters().size(), 60U);

  std::set<bool> bigBossOrNot;
  for (const auto& monster : Monsters()) {
    using MajorHelper::MajorType;
    EXPECT_TRUE(monster->majorType == MajorType::melee || monster->majorType == MajorType::range) << monster->id;
    // The set can hold only false and true. Reaching size 2 means that the endless stage has at
    // least one ordinary monster and one big boss besides those held back.
    if (monster->isInfinate && !heldBack.contains(monster->id)) bigBossOrNot.insert(monster->isBigBoss);
  }
  EXPECT_EQ(bigBossOrNot.size(), 2U);
}

}  // namespace
