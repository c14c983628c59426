/*
 * Checks the lookups of the other tables: classes, monsters, interactions, offers, words, skills
 * and stages. Each test writes its rows, loads the tables and then asks the helpers, and several
 * also compare the log to show which failed lookups are reported. Words and skills with a level
 * suffix are derived from their base row, while the endless stage comes from a record set at run
 * time.
 */
#include <array>

#include "options/json.h"
#include "tables/black_market_helper.h"
#include "tables/interaction_helper.h"
#include "tables/major_helper.h"
#include "tables/monster_helper.h"
#include "tables/skill_helper.h"
#include "tables/stage_helper.h"
#include "tables/tables_fixture.h"
#include "tables/word_helper.h"

namespace {

TEST_F(TablesTest, ClassesOpenWithProgressAndAreListedByRole) {
  tables.Add("majors", "骑士", {{"类型", "坦克"}});
  tables.Add("majors", "");
  tables.Add("majors", "牧师", {{"类型", "治疗"}, {"解锁关卡", "5"}});
  tables.Add("majors", "盗贼", {{"类型", "misspelt"}, {"解锁关卡", "0"}});
  Tables::LoadAll();
  // An empty type asks for all roles, yet just the knight is listed: its default of -1 is open
  // from the start, while 0 and 5 are not reached yet.
  EXPECT_EQ(MajorHelper::GetMajorIdByType(""), Strings{"骑士"});
  progress->stageDone = 4;
  // An unknown role falls back to "近战", so the misspelt class is listed there.
  EXPECT_EQ(MajorHelper::GetMajorIdByType("近战"), Strings{"盗贼"});
  EXPECT_EQ(MajorHelper::GetMajorIdByType("治疗"), Strings{});
  // The class opens when progress equals its number; the 4 above was not enough.
  progress->stageDone = 5;
  EXPECT_EQ(MajorHelper::GetMajorIdByType("治疗"), Strings{"牧师"});
  // This list ignores progress but leaves out the row with the empty id.
  EXPECT_EQ(MajorHelper::GetAllMajors(), (Strings{"骑士", "牧师", "盗贼"}));
  EXPECT_EQ(MajorHelper::GetMajorTypeName(MajorHelper::MajorType::range), "远程");
  // A value outside the enum gets an empty name.
  EXPECT_EQ(MajorHelper::GetMajorTypeName(static_cast<MajorHelper::MajorType>(-1)), "");
}

TEST_F(TablesTest, FlagsAreSetOnlyByTheWordForYes) {
  tables.Add("monsters", "龙", {{"类型", "远程"}, {"无尽是否出现", "yes"}, {"是否大boss", "是"}});
  tables.Add("interactions", "泉", {{"互动前可交互", "否"}, {"互动后可交互", "是"}});
  Tables::LoadAll();
  const auto dragon = MonsterHelper::GetMonsterData("龙");
  EXPECT_EQ(dragon->majorType, MajorHelper::MajorType::range);
  // "yes" is not the word that sets a flag, and the given cell overrides the default of "是".
  EXPECT_FALSE(dragon->isInfinate);
  EXPECT_TRUE(dragon->isBigBoss);
  EXPECT_FALSE(InteractionHelper::GetInteractionData("泉")->interBefore);
  EXPECT_TRUE(InteractionHelper::GetInteractionData("泉")->interAfter);

  EXPECT_EQ(MonsterHelper::GetMonsterData("x"), nullptr);
  EXPECT_EQ(InteractionHelper::GetInteractionData("x"), nullptr);
  // Both lookups fail but one line is logged, so one of the two helpers stays silent.
  EXPECT_EQ(log.lines, Strings{"not found:x"});
}

TEST_F(TablesTest, AnOfferWithoutCountsGivesOneAndCostsNothing) {
  tables.Write("blackmarket", "序号,商品,交换物\n1,x:3,y\n,z,z\n1,x,y:20\n");
  Tables::LoadAll();
  // The second load must not double the list of offers.
  Tables::LoadAll();
  Strings offers;
  for (const auto& offer : BlackMarketHelper::listData) {
    offers.push_back(std::to_string(offer->itemNum) + offer->itemId + std::to_string(offer->itemExNum) +
                     offer->itemExId);
  }
  // Each text is count, item, cost and item in exchange. The row without an id is dropped, but the
  // two rows with id 1 both stay, and the lookup by id finds the first.
  EXPECT_EQ(offers, (Strings{"3x0y", "1x20y"}));
  EXPECT_EQ(BlackMarketHelper::GetBlackMarketDataById("1")->itemNum, 3);
}

TEST_F(TablesTest, ALevelledWordIsDerivedOnceWithItsNumbersInItsTexts) {
  tables.Add("words", "闪避",
             {{"名称_en", "Dodge"},
              {"描述_en", "$int1$ $int1$ $int2$ $float1$ $float2$"},
              {"int1", "3|2"},
              {"int2", "2|-1.5"},
              {"float1", "0|0.1"},
              {"可否自带", "是"},
              {"是否自动调整", "否"}});
  Tables::LoadAll();
  const auto word = WordHelper::GetWordData("闪避-3");
  EXPECT_EQ(word->name_en, "DodgeIII");
  // At level 3 int1 is 3 + 2 × 3 = 9, in both of its places, and int2 is 2 - 1.5 × 3 = -2.5, cut
  // to -2. The empty float2 becomes 0.
  EXPECT_EQ(word->desc_en, "9 9 -2 0.3 0");
  EXPECT_EQ(word->GetInt1(), 9);
  EXPECT_TRUE(word->isBorn && !word->isAutoAdjust);
  EXPECT_EQ(WordHelper::GetWordData("闪避-3"), word);
  // Without a suffix the numbers are those of level 1, 3 + 2 = 5, and the text keeps its
  // placeholders.
  EXPECT_EQ(WordHelper::GetWordData("闪避")->GetInt1(), 5);
  EXPECT_THAT(WordHelper::GetWordData("闪避")->desc_en, testing::StartsWith("$int1$"));

  // A level that cannot be read counts as -1: int1 is 3 - 2 = 1, and int2 is 2 + 1.5 = 3.5, cut to
  // 3.
  EXPECT_EQ(WordHelper::GetWordData("闪避-x")->desc_en, "1 1 3 -0.1 0");
  EXPECT_EQ(WordHelper::GetWordData("无-2"), nullptr);
  EXPECT_EQ(log.lines, (Strings{"cannot convert to int :x", "cannot find word 无-2"}));
  EXPECT_EQ(WordHelper::GetAllWordOrigin(), Strings{"闪避"});

  WordHelper::Load();
  // A new load drops the derived words, so the next lookup builds another record.
  EXPECT_NE(WordHelper::GetWordData("闪避-3"), word);
}

TEST_F(TablesTest, OnlyALevelledSkillHasItsCostsWorkedOut) {
  tables.Add("skills", "火球", {{"目标", "远程"}, {"冷却", "6|-1"}, {"次数", ""}, {"消耗", "5|-2"}});
  Tables::LoadAll();
  const auto costs = [](const char* id) {
    const auto skill = SkillHelper::GetSkillData(id);
    return std::array{skill->coolDown, skill->castTimes, skill->costMp};
  };
  // The cooldown is 6 - 1 = 5 and the cost 5 - 2 = 3. The empty cell for the casts gives 0, not
  // the column's default.
  EXPECT_EQ(costs("火球-1"), (std::array{5, 0, 3}));
  // The cost would be 5 - 2 × 4 = -3 and stops at 0.
  EXPECT_EQ(costs("火球-4"), (std::array{2, 0, 0}));
  // The base skill keeps these fixed values whatever its cells say.
  EXPECT_EQ(costs("火球"), (std::array{1, -1, 0}));
  EXPECT_EQ(SkillHelper::GetSkillData("火球-4")->skillTarget, SkillHelper::SkillTarget::range);
  EXPECT_EQ(SkillHelper::GetAllDictDataKeys(), (Strings{"火球", "火球-1", "火球-4"}));
}

TEST_F(TablesTest, AStageIsSavedWithAllItsColumnsInOrder) {
  tables.Write("stages",
               "序号,名称,名称_zht,名称_en,描述,描述_zht,描述_en,图片路径,子关卡,宽度,高度,等级,Boss计数,精英计数,"
               "小怪计数,地图类型,怪物,精英,boss,交互物,过关条件,玩家词缀,怪物词缀,食物消耗,光亮消耗,精神消耗\n"
               "7,a,b,c,d,e,f,g,12| |13,5,6,8,1,2,3,h,i,j,k,l,m,n-1,,0.1,1.5,\n");
  Tables::LoadAll();
  // The blank part between 12 and 13 is dropped, an empty list of words is saved as [], and the
  // empty last cell as 0.0. "interactionCount" has no column and stays 0.
  EXPECT_EQ(Json::Write(*StageHelper::GetStageData(7)),
            R"({"id":"7","name_zhs":"a","name_zht":"b","name_en":"c","desc_zhs":"d","desc_zht":"e","desc_en":"f",)"
            R"("spriteId":"g","subStages":["12","13"],"width":5,"height":6,"level":8,"bossCount":1,"eliteCount":2,)"
            R"("monsterCount":3,"interactionCount":0,"strMapType":"h","strMonsterInfos":"i","strEliteInfos":"j",)"
            R"("strBossInfos":"k","strInteractions":"l","strWinCondition":"m","listWordsPlayer":["n-1"],)"
            R"("listWordsEnemy":[],"foodCostPerTurn":0.1,"lightCostPerTurn":1.5,"sanCostPerTurn":0.0})");
  // Ids are compared as text, so "07" does not find stage 7.
  EXPECT_EQ(StageHelper::GetStageData("07"), nullptr);
}

TEST_F(TablesTest, TheEndlessStageIsTheExpeditionsRecordWhateverTheTableHolds) {
  tables.Add("stages", "9999");
  Tables::LoadAll();
  // The table has this row, but the id is kept for the record in tempStageData, which is not set
  // yet.
  EXPECT_EQ(StageHelper::GetStageData("9999"), nullptr);
  const auto floor = StageHelper::tempStageData = std::make_shared<StageHelper::StageData>();
  // Loading again must leave that record in place.
  Tables::LoadAll();
  EXPECT_EQ(StageHelper::GetStageData(9999), floor);
}

}  // namespace
