/*
 * Checks the prices and times of work lines, the conditions for inventing and producing, the two
 * lists offered to the player, and what a finished batch yields. Tests add table rows, reload the
 * tables, set the game's state directly, and then call the work line functions. Random draws are
 * scripted where a result depends on them.
 */
#include "economy/work_lines.h"

#include "economy/storage.h"
#include "economy/town_fixture.h"
#include "support/scripted_random.h"
#include "tables/tables.h"

namespace {

using namespace GameHelper;
using testing::ElementsAre;
using WorkLines = TownTest;

TEST_F(WorkLines, UpgradePricesAndTimes) {
  // The levels come in neighbouring pairs around 5, 10 and 15; across the first pair the cost goes
  // from 1700 to 13000.
  const struct {
    int level, cost, time, longestBatch;
  } cases[] = {{4, 1700, 1950, 2400},     {5, 13000, 3780, 3000},     {9, 41000, 21900, 7800},
               {10, 100000, 30030, 9000}, {14, 200000, 57600, 22680}, {15, 340000, 61200, 26100}};
  for (const auto& [level, cost, time, longestBatch] : cases) {
    EXPECT_EQ(GetWorkLineUpgradeCost({.level = level}), cost);
    EXPECT_EQ(GetWorkLineUpgradeTime({.level = level}), time);
    EXPECT_EQ(GetWorkLineMaxTime(level), longestBatch);
  }
}

TEST_F(WorkLines, JobsNeedTheirMaterialsAndRunFasterInBetterBuildings) {
  AddItem("axe", 2, {{"研究材料", "木材:3"}});
  Tables::LoadAll();
  EXPECT_EQ(GetInventTime("axe"), 266);
  EXPECT_EQ(GetProduceTime("axe", 3), 150);
  SetLevel(Building::kWorkshop, 11);
  SetLevel(Building::kWeapon, 11);
  EXPECT_EQ(GetInventTime("axe"), 120);
  EXPECT_EQ(GetProduceTime("axe", 3), 66);

  EXPECT_FALSE(CheckInvent("axe"));
  // Inventing takes the 3 wood. Producing takes 10 metal apiece, so 29 is enough for two axes but
  // not for three.
  StoreRes(DictInt{{Res::kWood, 3}, {Res::kMetal, 29}});
  EXPECT_TRUE(CheckInvent("axe"));
  Game().money = GetInventCost("axe") - 1;
  EXPECT_FALSE(CheckInvent("axe"));
  EXPECT_TRUE(CheckProduce("axe", 2));
  EXPECT_FALSE(CheckProduce("axe", 3));
  // Ten metal times INT_MAX does not fit an int, and a product that wrapped round could look
  // affordable.
  EXPECT_FALSE(CheckProduce("axe", INT_MAX));
  EXPECT_FALSE(CheckProduce("lost", 1));
}

TEST_F(WorkLines, TheInventableList) {
  for (const char* id : {"quest1", "quest2", "low1", "low2"}) AddItem(id, 1);
  AddItem("high", 2);
  AddItem("too early", 3);
  AddItem("legend", 1, {{"基础稀有度", "5"}});
  AddItem("sequel", 1, {{"前置条件", "木剑|low1"}});
  AddItem("drawn", 1, {{"研究材料", "图纸:1|金属:9"}});
  Tables::LoadAll();
  // With stage 0 done, level 2 is still offered and level 3 is not.
  Game().stageDone = 0;
  AddQuest("quest2-1:1");
  AddQuest("quest1:1");
  // Items wanted by quests lead, even when the quest names a grade such as "quest2-1"; higher
  // levels follow. "sequel" still waits for "low1", and "drawn" for its 图纸.
  EXPECT_THAT(GetAvailableInvent(), ElementsAre("quest2", "quest1", "high", "low2", "low1"));

  StoreRes("图纸*drawn", 1);
  MakeEquipmentInventedStatus("low1");
  MakeEquipmentInventedStatus("low1");
  EXPECT_EQ(log.Count("equipment had invented:low1"), 1);
  EXPECT_THAT(GetAvailableInvent(), ElementsAre("quest2", "quest1", "high", "drawn", "sequel", "low2"));
}

TEST_F(WorkLines, TheProducibleList) {
  AddItem("quest", 0);
  AddItem("legend", 1, {{"基础稀有度", "5"}});
  AddItem("high", 2);
  AddItem("too hard", 3);
  AddItem("coat", 1, {{"类型", "护甲"}});
  AddItem("cursed", 1, {{"基础稀有度", "6"}});
  Tables::LoadAll();
  Game().listEquipmentInvented = {"木剑", "lost", "legend", "high", "too hard", "coat", "quest", "cursed"};
  AddQuest("quest:1");
  EXPECT_THAT(GetAvailableProduce(EquipmentHelper::StoreType::weapon), ElementsAre("quest", "high", "木剑", "legend"));
  // A quest for the rarity 5 item takes it out of the list instead of moving it to the front.
  AddQuest("legend:1");
  EXPECT_THAT(GetAvailableProduce(EquipmentHelper::StoreType::weapon), ElementsAre("quest", "high", "木剑"));
}

TEST_F(WorkLines, AFinishedBatchRollsQualitiesAndLosesNoItem) {
  AddItem("bread", 1, {{"类型", "杂货"}});
  Tables::LoadAll();
  GameData::dictEquipmentExp = {{"木剑", 1.0f}, {"bread", 1.0f}};
  WorkLine line{.equitmentId = "木剑", .num = 6, .startTime = Game().time, .totalTime = 10};
  EXPECT_FALSE(GetProduceResult(line));

  // 9.1 of the 10 seconds already count as finished.
  Game().time += 9.1;
  const auto random = ScriptedRandom::Install();
  // One share is drawn per item, and low shares give high grades: 0.014 gives -3, 0.016 and 0.134
  // give -2, 0.484 gives -1, and the rest stay plain. A share of exactly 1 must still yield an
  // item.
  random->shares = {0.014f, 0.016f, 0.134f, 0.484f, 0.486f, 1};
  EXPECT_EQ(GetProduceResult(line), (DictInt{{"木剑-3", 1}, {"木剑-2", 2}, {"木剑-1", 1}, {"木剑", 2}}));

  random->defaultShare = 0.06f;
  // Goods of this type get no grade, even on a share that would raise a sword's.
  line.equitmentId = "bread";
  EXPECT_EQ(GetProduceResult(line), (DictInt{{"bread", 6}}));
  EXPECT_THAT(RandomRare(2, 1, 1), ElementsAre(2));
  EXPECT_THAT(RandomRare(2, 1, 0.5f), ElementsAre(1));
  EXPECT_THAT(RandomRare(4, 1, 1), ElementsAre(0));
}

TEST_F(WorkLines, ProductionRaisesProficiencyAndKeepsTheLatestThousandInTheLog) {
  AddItem("master", 20);
  Tables::LoadAll();
  AddProduceLog({{"木剑-1", 4}, {"木剑", 6}, {"master", 10}});
  // Grades share one proficiency, so asking for "-2" finds what the other grades earned.
  EXPECT_FLOAT_EQ(GetEquipmentExp("木剑-2"), 0.02f);
  EXPECT_FLOAT_EQ(GetEquipmentExp("master"), 0.01f);

  AddProduceLog({{"木剑", 990}});
  EXPECT_EQ(GetEquipmentExp("木剑"), 1);
  // The log would hold 20 + 990 = 1010 items, so the oldest ten, all 木剑, drop out.
  EXPECT_THAT(Game().listEquipmentProduceLogs, ElementsAre("master:10", "木剑:990"));
}

}  // namespace
