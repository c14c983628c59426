/*
 * Checks how combat units turn tables, words, buffs and equipment into numbers, skills and limits.
 * The tests share the fixture's ready-made fight: a party of heroes, the wolf they face, the
 * current stage and the host. Several tests write rows into the tables first and then call Reload,
 * and the getters are read only after that. Expected values are worked out by hand, so a changed
 * formula shows up as a wrong number.
 */
#include "combat/combat_fixture.h"
#include "combat/recruiting.h"
#include "economy/game_data.h"

namespace {

using Units = CombatTest;
using testing::ElementsAre;

TEST_F(Units, CountWordLevels) {
  // A bare word counts as level 1, so the total is 2 + 5 + 1 = 8 while the plain level is the
  // highest, 5. "破甲-9" must not leak in, because words match by whole name and not by prefix.
  wolf->listAdditionWords = {"破甲攻击-2", "破甲攻击-5", "破甲攻击", "破甲-9", "偷袭", "警惕-x"};
  EXPECT_EQ(wolf->GetWordLevel("破甲攻击"), 5);
  EXPECT_EQ(wolf->GetTotalWordLevel("破甲攻击"), 8);
  EXPECT_EQ(wolf->GetWordLevel("破甲攻击-2"), 0);
  EXPECT_EQ(wolf->GetWordLevel("警惕"), -1);
  EXPECT_EQ(wolf->GetWordLevel("偷袭"), 1);
  // The same bare word that gives a unit level 1 gives 0 through the free function.
  EXPECT_EQ(WordFilter::GetWordLevel("偷袭", wolf->listAdditionWords), 0);
  EXPECT_EQ(WordFilter::GetWordLevel("破甲攻击", wolf->listAdditionWords), 5);
}

TEST_F(Units, StatWordsFilterAValue) {
  using namespace WordFilter;
  // Defence moves by 2 points or 2 percent per level, whichever is more: 10 becomes 16 and 1000
  // becomes 1060. The percentage cut of physical defence stops at 30, hence 1000 to 700, but the
  // flat part goes on, hence 100 to 60. Attack moves by 3 points per level here: 5 + 12 - 3 = 14.
  const struct {
    int (*filter)(int, WordSource);
    int value;
    Texts words;
    int expected;
  } cases[] = {
      {FiltDefp, 100, {"物防提高-3"}, 106},
      {FiltDefp, 10, {"物防提高-3"}, 16},
      {FiltDefp, 1000, {"物防提高-3"}, 1060},
      {FiltDefp, 250, {"物防下降-3"}, 235},
      {FiltDefp, 1000, {"物防下降-20"}, 700},
      {FiltDefm, 1000, {"魔防下降-20"}, 600},
      {FiltDefp, 100, {"物防下降-20"}, 60},
      {FiltDefp, 100, {"物防提高-3", "物防下降-3"}, 100},
      {FiltDefp, 100, {"物防提高-1", "物防下降-4"}, 94},
      {FiltAtkp, 5, {"物攻下降-4"}, 0},
      {FiltAtkm, 5, {"魔攻提高-4", "魔攻下降", "物攻提高-9"}, 14},
  };
  for (const auto& c : cases) EXPECT_EQ(c.filter(c.value, c.words), c.expected) << c.value << c.words[0];
}

TEST_F(Units, ElitesAndBossesShakeOffHarmSooner) {
  const struct {
    bool elite, boss;
    Buff buff;
    const char* expected;
  } cases[] = {
      {false, false, {5, "流血-1"}, "流血-1/5"}, {true, false, {5, "流血-1"}, "流血-1/4"},
      {false, true, {5, "流血-1"}, "流血-1/3"},  {true, true, {6, "失准-1"}, "失准-1/3"},
      {false, true, {2, "失准-1"}, "失准-1/2"},  {true, false, {1, "失准-1"}, "失准-1/1"},
      {false, true, {9, "坚硬-1"}, "坚硬-1/9"},  {false, true, {6, "昏迷-1"}, "昏迷-1/3 昏迷抵抗-1/4"},
      {false, false, {5, "没有-1"}, ""},
  };
  for (const auto& c : cases) {
    // Buffs pile up on a unit, so without a fresh fight the text of one case would also hold the
    // buffs of those before it.
    Restart();
    wolf->isElite = c.elite;
    wolf->isBoss = c.boss;
    wolf->AddBuff(c.buff);
    // Harm is shortened by rank, yet two turns on a boss and one turn on an elite stay whole. A
    // helpful word keeps its 9 turns, and an unknown word leaves no buff at all.
    EXPECT_EQ(BuffsOf(*wolf), c.expected);
  }
  EXPECT_EQ(log.Count("cannot find word 没有-1"), 1);

  tank->AddBuff({2, "昏迷-1"});
  EXPECT_EQ(BuffsOf(*tank), "昏迷-1/2");
  EXPECT_FALSE(team->IsControlable());
  EXPECT_TRUE(fighter->IsControlable());
}

TEST_F(Units, AHeroIsClassEquipmentAndWords) {
  tables.AddProp("职业", "10|2");
  tables.AddProp("G", "1.5");
  tables.Add("majors", "游侠", {{"物攻", "G"}, {"词缀", "命中-1"}, {"技能", "狙击-1|没有-1"}});
  tables.Add("equipments", "弓", {{"物攻", "5"}, {"比例", "1"}, {"附加词缀", "暴击-2"}, {"附加技能", "狙击-1"}});
  tables.Add("equipments", "箭", {{"物攻", "7"}, {"魔攻", "7"}, {"比例", "1"}, {"附加技能", "回城-1"}});
  tables.Add("skills", "狙击");
  tables.Add("skills", "回城", {{"次数", "1|1"}});
  Reload();
  Hero& hero = *archer;
  hero.majorId = "游侠";
  hero.level = 3;
  // (10 + 2 * 3) * 1.5 = 24, from the shared base and growth, the level and the class factor.
  EXPECT_EQ(hero.GetAtkp(), 24);
  hero.listEquipments = {"弓", "", "丢失", "箭"};
  hero.listAdditionWords = {"", "物攻下降-10"};
  hero.listBuffs = {{0, "物攻提高-9"}, {3, ""}, {3, "闪避-1"}};
  Stage::currentStage->listPlayerStageWords = {"魔光-1"};
  // 24 from the class, 5 + 7 from the two known items, less 3 for each of 10 levels, is 6. The
  // buff with no turns left adds nothing, and neither do the empty slot and the unknown item.
  EXPECT_EQ(hero.GetAtkp(), 6);
  EXPECT_EQ(hero.GetAtkm(), 7);
  EXPECT_THAT(hero.GetAllWords(), ElementsAre("魔光-1", "命中-1", "暴击-2", "物攻下降-10", "闪避-1"));
  EXPECT_EQ(hero.GetWordsWithoutBuff().size(), 4u);
  EXPECT_THAT(hero.GetBuffWords(), ElementsAre(Buff{3, "闪避-1"}));
  EXPECT_THAT(hero.GetAllSkills(), ElementsAre("狙击-1", "没有-1", "狙击-1", "回城-1"));

  EXPECT_FALSE(team->HasTownScroll());
  hero.GenSkillList();
  // A second call must rebuild the list and not append to it.
  hero.GenSkillList();
  Texts skills;
  // Each text joins skill, source item and casts left, so "回城-1箭2" is a level 1 skill from 箭 with
  // 1 + 1 casts. The id without a table row is gone, though GetAllSkills still lists it.
  for (const auto& s : hero.listSkills) skills.push_back(s->skillId + s->equipId + std::to_string(s->leftCastTimes));
  EXPECT_THAT(skills, ElementsAre("狙击-1-1", "狙击-1弓-1", "回城-1箭2"));
  EXPECT_TRUE(team->HasTownScroll());
}

TEST_F(Units, RankRaisesAMonstersStats) {
  tables.Add("monsters", "狼", {{"物攻", "100"}, {"魔攻", "100"}, {"物防", "100"}, {"魔防", "100"}, {"生命", "100"}});
  Reload();
  const auto stats = [&](bool elite, bool boss) {
    wolf->isElite = elite;
    wolf->isBoss = boss;
    return std::vector{wolf->GetAtkp(), wolf->GetAtkm(), wolf->GetDefp(), wolf->GetDefm(), wolf->GetHpMax()};
  };
  EXPECT_THAT(stats(true, false), ElementsAre(110, 110, 105, 105, 200));
  EXPECT_THAT(stats(false, true), ElementsAre(120, 120, 110, 110, 400));
  // The two ranks multiply: attack 1.1 * 1.2, life 2 * 4. Defence of 115.5 is cut down to 115.
  EXPECT_THAT(stats(true, true), ElementsAre(132, 132, 115, 115, 800));
}

TEST_F(Units, MonsterWordsGrowOnTheEndlessStage) {
  tables.Add("words", "连击", {{"是否自动调整", "否"}});
  tables.Add("monsters", "狼", {{"词缀", "暴击-2|坚硬|闪避-20|不屈-3|连击-1|命中-30"}});
  Reload();
  wolf->level = 57;
  Stage::currentStage->listMonsterStageWords = {"抗魔-1"};
  EXPECT_THAT(wolf->GetAllWords(), ElementsAre("暴击-2", "坚硬", "闪避-20", "不屈-3", "连击-1", "命中-30", "抗魔-1"));
  host->endless = true;
  // Growth goes both ways: level 2 rises to 6 while 20 falls to 15. A word without a level drops
  // out, and the one marked "否" and the stage's own word stay as they are.
  EXPECT_THAT(wolf->GetAllWords(), ElementsAre("暴击-6", "闪避-15", "不屈-2", "连击-1", "命中-30", "抗魔-1"));
}

TEST_F(Units, ThePartyPoolsStatsAndWords) {
  EXPECT_EQ(team->GetDefp(), 40 + 12 + 12 + 15);
  EXPECT_EQ(team->GetHpMax(), 1000);
  team->listBuffs = {{0, "物防下降-40"}};
  // 40 levels at 2 points take 80 from 79, and the result stops at zero.
  EXPECT_EQ(team->GetDefp(), 0);
  EXPECT_EQ(team->GetDefm(), 79);

  tank->listAdditionWords = {"警惕-5"};
  archer->listAdditionWords = {"警惕-3"};
  EXPECT_EQ(team->GetWordLevel("警惕"), 5);
  team->listAdditionWords = {"警惕-1"};
  // A level of the party's own wins over the heroes' best, even when lower, while the total still
  // adds all three: 1 + 5 + 3.
  EXPECT_EQ(team->GetWordLevel("警惕"), 1);
  EXPECT_EQ(team->GetTotalWordLevel("警惕"), 9);
}

TEST_F(Units, SuppliesHitPointsAndManaKeepTheirBounds) {
  team->food = team->light = 20;
  team->san = 90;
  team->ChangeFood(-30);
  team->ChangeLight(-30);
  team->ChangeSan(30);
  // Food may run into debt, but light stops at 0 and san at 100.
  EXPECT_THAT((std::vector{team->food, team->light, team->san}), ElementsAre(-10, 0, 100));

  // A floor's word counts for the party and for each hero, and only against a loss.
  Stage::currentStage->listPlayerStageWords = {"黑暗抵抗-1"};
  team->ChangeLight(10);
  team->ChangeLight(-10);
  EXPECT_NEAR(team->light, 10 - 2.7f, 1e-4);
  team->listAdditionWords = {"饥饿抵抗-1", "压力抵抗-2"};
  team->ChangeFood(-10);
  team->ChangeSan(-10);
  EXPECT_NEAR(team->food, -19.5f, 1e-4);
  EXPECT_NEAR(team->san, 94.75f, 1e-4);

  wolf->ChangeHp(50);
  EXPECT_EQ(wolf->hp, 1000);
  wolf->ChangeHp(-1100);
  // Hit points are capped above but not below, unlike mana.
  EXPECT_EQ(wolf->hp, -100);
  archer->ChangeMp(-15);
  EXPECT_EQ(archer->mp, 0);
}

TEST_F(Units, CandidatesCoverEveryRoleFirst) {
  UseSeededDice();
  GameData::main->listMajorBought = {"坦克", "近战", "远程", "治疗"};
  const HeroList heroes = GameHelper::GenHeros(0, TeamType::biandang);
  ASSERT_EQ(heroes.size(), 8u);
  // The first four follow a fixed role order, not the order in which the classes were bought.
  EXPECT_THAT((Texts{heroes[0]->majorId, heroes[1]->majorId, heroes[2]->majorId, heroes[3]->majorId}),
              ElementsAre("坦克", "治疗", "近战", "远程"));
  EXPECT_NE(heroes[0]->id, heroes[1]->id);
  for (const auto& hero : heroes) {
    EXPECT_NE(hero->name, "");
    EXPECT_EQ(hero->level, 1);
    EXPECT_EQ(hero->listEquipments.size(), 2u);
  }
}

}  // namespace
