/*
 * Checks the numbers behind several rewards and costs: the daily salary, what a stage demands and
 * drops, speed-ups, and the price and words of curse equipment. Three suites share the plain town
 * fixture under different names. Most tests set the progress in Game() directly and compare whole
 * cost lists as text; where chance is involved, scripted draws are used up in order, so a draw
 * added or moved in the tested code shifts all later results.
 */
#include "economy/curse_equipment.h"
#include "economy/salary.h"
#include "economy/speed_up.h"
#include "economy/stage_rules.h"
#include "economy/storage.h"
#include "economy/town_fixture.h"
#include "support/scripted_random.h"
#include "tables/tables.h"
#include "tables/util.h"

namespace {

using namespace GameHelper;
using Salary = TownTest;
using StageRules = TownTest;
using CurseEquipment = TownTest;

TEST_F(Salary, IsDueJustAfterEachMidnightOnceStageFourIsCleared) {
  Game().stageDone = 3;
  EXPECT_FALSE(CanGetSalary());
  Game().stageDone = 4;
  ASSERT_TRUE(CanGetSalary());
  RecieveSalary();
  EXPECT_EQ(Game().money, 2000);
  EXPECT_THAT(player->gains, testing::ElementsAre("wd_welcome_vorlax_hub=小冒险祭海报:0|金币:1000|黑市券:20|小人气箱:2|"
                                                  "图纸碎片:9|精良图纸宝箱:0|精良装备宝箱:0|精良材料宝箱:0|底力券:1"));
  // The fixture's clock starts at noon, so twelve hours lead to midnight exactly, which is not yet
  // the next day; half a second more is.
  now += 12 * 3600;
  EXPECT_FALSE(CanGetSalary());
  now += 0.5;
  EXPECT_TRUE(CanGetSalary());
  // A date that cannot be read counts as a salary not yet received.
  Game().lastSalaryDate = "damaged";
  EXPECT_TRUE(CanGetSalary());
}

TEST_F(Salary, GrowsWithTheEndlessStageAndTheBestSpecialStage) {
  // With three revive tickets in store the list ends without the 底力券 of the first salary.
  StoreRes(Res::kReviveTicket, 3);
  Game().b10001 = Game().b10002 = true;
  EXPECT_EQ(Util::Dict2StringInt(GetSalary(29)),
            "小冒险祭海报:3|金币:22000|黑市券:44|小人气箱:5|图纸碎片:39|精良图纸宝箱:1|精良装备宝箱:3|精良材料宝箱:2|"
            "诅咒之血:55|诅咒粉尘:150|圣水:1");
}

TEST_F(StageRules, NumbersChangeAtTheChapterBoundaries) {
  const struct {
    int stage;
    const char* name;
    int tickets, sweepHours, sweeps;
  } cases[] = {{8, "1-9", 12, 1, 1}, {9, "1-10", 72, 1, 2}, {10, "2-1", 24, 2, 2}, {49, "5-10", 216, 5, 4}};
  // Stages count from 0, so 9 is the tenth of chapter 1 and 10 opens chapter 2. The sweep hours
  // follow the chapter and change at 10, while the number of sweeps already rises when 9 is
  // cleared.
  for (const auto& [stage, name, tickets, sweepHours, sweeps] : cases) {
    Game().stageDone = stage;
    EXPECT_EQ(GetStageName(stage), name);
    EXPECT_EQ(GetMoneyAdvNeedForKaihuangAuto(stage), tickets);
    EXPECT_EQ(GetFarmTime(stage), sweepHours * 3600);
    EXPECT_EQ(GetFarmTeamNumMax(), sweeps);
    EXPECT_EQ(GetLevelByMonsterLevel(GetCurrentStageMonsterLevel()), stage);
  }
  EXPECT_EQ(GetStageName(10001), "");
  EXPECT_EQ(GetLevelByMonsterLevel(60), 60);
  EXPECT_EQ(GetMonsterDropMoney(5, true, true), 400);
}

TEST_F(StageRules, SpeedUpsAndTips) {
  EXPECT_EQ(GetSpeedUpCost(1799, false), 1);
  // The cost is the number of full half hours plus one: 1799 seconds give 0 + 1, and 5400 give 3 +
  // 1. The flag halves it.
  EXPECT_EQ(GetSpeedUpCost(5400, false), 4);
  EXPECT_EQ(GetSpeedUpCost(5400, true), 2);
  SetLevel(Building::kTheatre, 10);
  EXPECT_EQ(GetAdvertisementSpeedUpTime(-1), 7200);

  for (const char* key : {"tip_2", "tip_17"}) tables.Add("lang", key);
  Tables::LoadAll();
  ScriptedRandom::Install()->ints = {99, 99};
  EXPECT_EQ(GetTips(), "tip_2");
  Game().stageDone = 59;
  // The same draw of 99 now reaches tip_17, so the choice of tips widens with progress.
  EXPECT_EQ(GetTips(), "tip_17");
}

TEST_F(StageRules, ARewardIsRedrawnUntilItHoldsAnItem) {
  AddItem("plain", 18);
  AddItem("legend", 21, {{"基础稀有度", "5"}});
  AddItem("bread", 20, {{"类型", "杂货"}});
  // Stage level 20 reaches up to legend at 21 but not to this one at 22; bread is within reach but
  // is 杂货, which is not drawn.
  AddItem("beyond", 22);
  Tables::LoadAll();
  const auto random = ScriptedRandom::Install();
  random->ints = {0, 1, 1, 1, 1, 0};
  random->shares = {0.5f, 0.01f, 0.05f, 0.5f, 0.9f, 0.005f};
  EXPECT_EQ(GetStageReward(20, 5), (DictInt{{"plain-3", 1}, {"plain-2", 1}, {"plain-1", 2}, {"legend", 1}}));

  // Nothing fits level 40, so redrawing has to give up with an empty reward instead of going on
  // for ever.
  EXPECT_TRUE(GetStageReward(40, 2).empty());
  EXPECT_EQ(GenAnEquipment(40, 41), "");
  EXPECT_EQ(log.Count("can not gen avaliable equipment"), 2);
}

TEST_F(CurseEquipment, EnhancingNeedsRarerThingsAsItGoes) {
  const std::pair<int, const char*> cases[] = {
      {10, "金币:150000|诅咒粉尘:31|诅咒之血:0|诅咒圣物:0|圣水:0"},
      {13, "金币:180000|诅咒粉尘:40|诅咒之血:0|诅咒圣物:0|圣水:2"},
      {14, "金币:190000|诅咒粉尘:43|诅咒之血:3|诅咒圣物:0|圣水:2"},
      {29, "金币:340000|诅咒粉尘:88|诅咒之血:33|诅咒圣物:2|圣水:3"},
  };
  for (const auto& [level, cost] : cases) EXPECT_EQ(Util::Dict2StringInt(GetCurseEquipUpgradeRes("", level)), cost);
  EXPECT_EQ(Util::Dict2StringInt(GetCurseEquipDowngradeRes("", 10)), "忏悔石板:2");
}

TEST_F(CurseEquipment, OfferedWordsAreDoubledForTwoHands) {
  ScriptedRandom::Install()->ints = {0, 0, 99, 99, 0, 19};
  EXPECT_EQ(GetRandomCurseBuff(9, "单手剑"), "流血攻击-1");
  // 法杖 takes both hands, so its strength of 8 is a doubled value; the sword's 1 and 2 are as
  // drawn.
  EXPECT_EQ(GetRandomCurseBuff(20, "法杖"), "野外生存-8");
  EXPECT_EQ(GetRandomCurseBuff(20, "单手剑"), "异常抵抗-2");
}

}  // namespace
