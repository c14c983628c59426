/*
 * Casts skills by name and compares all that follows with one line of text. The constructor enters
 * each row of the two tables as a skill with the same formulas, so that the numbers in an outcome
 * differ only through the skill's own code and the scripted draws. Fight::CastSkill rolls for a
 * hit and shows the banner, while the Cast helper goes straight to Skill::Cast. Outcome lists
 * effects by kind, with sounds last, and not in the order in which they happened.
 */
#include "combat/combat_fixture.h"
#include "combat/skill_effects.h"
#include "economy/game_data.h"

namespace {

using testing::ElementsAre;

// The name is given without a level, which the test adds; the outcome is the complete text, so an
// extra effect fails as surely as a lacking one.
struct SkillCase {
  const char* name;
  const char* outcome;
};

// The fighter casts each at level 7, with int1 = 13, int2 = 17 and float1 = 2.
constexpr SkillCase kAimed[] = {
    {"重劈", "monster -32 red; effect/meleeeffect; daojianpengzhuang"},
    {"投掷武器", "monster -32 red; effect/meleeeffect; daojianpengzhuang"},
    {"狙击", "monster -32 red; effect/fireballexploseobj; gongjian"},
    {"毒箭", "monster -32 red; shake; wolf 中毒-7/6; sousou"},
    {"火球术", "monster -6 blue; effect/fireballexploseobj; baozha"},
    {"火球卷轴", "monster -32 blue; effect/fireballexploseobj; baozha"},
    {"寒冰箭", "monster -6 blue; shake; wolf 失准-4/2 笨拙-4/2; bing"},
    {"审判", "monster -32 blue; shake; wolf 物攻下降-8/2 魔攻下降-8/2; shensheng"},
    {"割裂", "effect/meleeeffect; wolf 流血-7/3; chuxue"},
    {"点燃", "effect/fireballexploseobj; wolf 燃烧-9/3; huo"},
    {"毒药", "effect/poison_effect; wolf 中毒-7/5; du"},
    {"撒石灰", "effect/sandexplore; wolf 失准-14/3; du"},
    {"标记", "shake; wolf 笨拙-28/3; jinshuqiaoji"},
    {"致死", "shake; wolf 受疗降低-5/4; chuxue"},
    {"禁疗之毒", "shake; wolf 受疗降低-5/4; chuxue"},
    {"腐化之毒", "shake; wolf 受疗降低-5/4; du"},
    {"击晕", "wolf 昏迷-1/8 昏迷抵抗-1/4; dunpaigedang"},
};

// Cast without a target. Attack words such as 物攻提高 go to the caster or the heroes, defence words
// such as 物防提高 to the team, which is why 王者祝福 gives two groups. 和谐之歌 shares its 13 by whole
// division: 13 for the fighter, 13 / 2 = 6 for the archer and 13 / 3 = 4 for the healer.
constexpr SkillCase kUnaimed[] = {
    {"烈焰风暴", "monster -6 blue; effect/fireballexploseobj; baozhashitou"},
    {"神圣风暴", "monster -32 blue; effect/fireballexploseobj; baozhashitou"},
    {"挫败咆哮", "wolf 物攻下降-21/3 魔攻下降-21/3; team 不屈-7/2; qianghuamofa"},
    {"治疗术", "team +12 green; mofa1"},
    {"迅捷治疗", "team +12 green; mofa1"},
    {"急救", "team +30 green; mofa1"},
    {"圣歌", "team +12 green; guang"},
    {"治疗药", "team +700 green; chixueping"},
    {"荧光粉", "fighter 魔光-13/10; guang"},
    {"强力", "fighter 物攻提高-7/2; qianghuamofa"},
    {"力量药", "fighter 物攻提高-13/2 魔攻提高-13/2; chixueping"},
    {"冲动", "fighter 命中-24/9 暴击-24/9 物攻提高-31/9 连击-11/9; jungu"},
    {"烈焰爆发", "fighter 魔攻提高-13/5; baozhashitou"},
    {"绝对正义", "fighter 物攻提高-13/5; baozhashitou"},
    {"无用药水", "fighter 异常抵抗-1/13; chixueping"},
    {"激活", "heroes 回蓝-8/12; mofa1"},
    {"智慧祝福", "heroes 攻击回蓝-8/3; mofa1"},
    {"魔法亲和", "heroes 魔攻提高-8/15; qianghuamofa"},
    {"热血之歌", "heroes 物攻提高-7/5; shuqin"},
    {"兴奋剂", "heroes 物攻提高-11/6 魔攻提高-11/6; qianghuamofa"},
    {"王者祝福", "heroes 物攻提高-16/12 魔攻提高-16/12; team 物防提高-16/12 魔防提高-16/12; guang"},
    {"恢复术", "team 再生-13/17; mofa2"},
    {"愈合药", "team 再生-15/20; chixueping"},
    {"魔防药剂", "team 魔防提高-15/19; chixueping"},
    {"强化防御", "team 物防提高-7/32; qianghuamofa"},
    {"全抗药剂", "team 异常抵抗-7/34; chixueping"},
    {"抗毒药剂", "team 中毒抵抗-14/34; chixueping"},
    {"抗火药剂", "team 燃烧抵抗-14/34; chixueping"},
    {"魔免药剂", "team 魔免-1/7; chixueping"},
    {"呱叽香水", "team 提神-14/17; chixueping"},
    {"盾牌格挡", "team 盾牌格挡-7/2 不屈-7/2; dunpainachu"},
    {"寒冰护盾", "team 减伤-8/10; chongjibo"},
    {"原始防御", "team 减伤-5/2; mofadun"},
    {"无敌", "team 无敌-1/2; guangmofa"},
    {"止血绷带", "team 流血抵抗-13/5; mofa2"},
    {"止血", "team 流血抵抗-13/5; mofa2"},
    {"解毒", "team 中毒抵抗-13/5; mofa2"},
    {"解毒药", "team 中毒抵抗-13/5; chixueping"},
    {"烫伤治疗", "team 燃烧抵抗-13/5; mofa2"},
    {"吃", "food +31; chi"},
    {"硬面包", "food +20; chi"},
    {"黑麦面包", "food +30; chi"},
    {"烧饼", "food +40; chi"},
    {"韭菜鸡蛋饼", "food +50; chi"},
    {"肉饼", "food +50; san +15; chi"},
    {"鸡蛋灌饼", "food +50; san +15; chi"},
    {"糖醋里脊", "food +60; san +15; chi"},
    {"京酱肉丝", "food +60; san +15; chi"},
    {"烧麦", "food +70; san +15; chi"},
    {"麻辣香锅", "food +70; san +15; chi"},
    {"提神药水", "san +80; chixueping"},
    {"镇静剂", "san +60; chixueping"},
    {"减压", "san +31; shuqinduanxiao"},
    {"光辉", "light +38; guang"},
    {"火把", "light +80; huo"},
    {"唤醒", "fighter mp +80; feng"},
    {"魔力药", "fighter mp +35; chixueping"},
    {"加蓝", "fighter mp +18; chixueping"},
    {"和谐之歌", "fighter mp +13; archer mp +6; healer mp +4; shuqinduanxiao"},
    {"侦测怪物", "mofaxuanlv"},
    {"侦测陷阱", "mofaxuanlv"},
    {"显影之尘", "mofaxuanlv"},
    {"回城", "town 7; mofa1"},
    {"帐篷", "team 酒足饭饱-1/120; fighter mp +50; archer mp +5; healer mp +4; lingshengchang"},
};

// Catches a row lost or added by accident; change the number together with the tables.
static_assert(std::size(kAimed) + std::size(kUnaimed) == 81);

class Skills : public CombatTest {
 protected:
  Skills() {
    // int1 is a base and a step for each level: 6 + 7 * 1 = 13 at level 7.
    const SmallTables::Cells formulas{{"int1", "6|1"}, {"int2", "17"}, {"float1", "2"}};
    for (const SkillCase& c : kAimed) tables.Add("skills", c.name, formulas);
    for (const SkillCase& c : kUnaimed) tables.Add("skills", c.name, formulas);
    // A skill without any effect of its own, which leaves only the cost, the cooldown and the uses
    // to be seen.
    tables.Add("skills", "发呆", {{"冷却", "3"}, {"次数", "5"}, {"消耗", "4"}});
    Reload();
  }

  void Cast(const std::string& skillId, Monster* target = nullptr) {
    // Uses of -1 mean no limit, so a cast here never runs out and leaves that number as it is.
    Skill skill{.skillId = skillId, .leftCastTimes = -1};
    Skill::Cast(*fighter, skill, target);
  }

  // Stores a copy and returns that copy. The shared pointer keeps the reference valid when the
  // hero's list grows, so several skills can be given in a row.
  static Skill& Give(Hero& hero, Skill skill) { return *hero.listSkills.emplace_back(std::make_shared<Skill>(skill)); }

  // Casts the skill and gives the indices of the cells that it detected.
  std::vector<int> Detect(const std::string& skillId) {
    MapData& map = Stage::currentStage->mapData;
    // Marks left by an earlier cast would mix with the new ones, so the result belongs to this
    // cast alone.
    for (auto& cell : map.listData) cell.detect = false;
    Cast(skillId);
    std::vector<int> found;
    for (const auto* cell : map.Where([](const auto& c) { return c.detect; })) found.push_back(map.IndexOf(*cell));
    return found;
  }
};

TEST_F(Skills, EachHasItsEffectAndSound) {
  const auto check = [&](const SkillCase& c, bool aimed) {
    // A fresh scene for each row: buffs and cooldowns of one skill would otherwise show up in the
    // outcome of the next.
    Restart();
    Drain();
    Place(0, 0, "狼");  // Under the fog, and so out of every skill's reach.
    Cast(std::string(c.name) + "-7", aimed ? wolf.get() : nullptr);
    EXPECT_EQ(Outcome(), c.outcome) << c.name;
    // The table a skill stands in also has to agree with NeedsTarget.
    EXPECT_EQ(SkillEffects::NeedsTarget(c.name), aimed) << c.name;
  };
  // Drops what was logged while the scene was set up; from here on a single complaint about a
  // skill fails the test.
  log.problems.clear();
  for (const SkillCase& c : kAimed) check(c, true);
  for (const SkillCase& c : kUnaimed) check(c, false);
  EXPECT_THAT(log.problems, testing::IsEmpty());
}

TEST_F(Skills, ACastIsPaidForEvenWhenItMissesOrHasNoEffect) {
  Drain();
  // The archer gets an equal skill first, so that GetOwner has to tell them apart by identity and
  // not by id.
  Give(*archer, {"发呆-1", 0, 2});
  Skill& skill = Give(*fighter, {"发呆-1", 0, 2});
  EXPECT_EQ(skill.GetOwner(), fighter);
  EXPECT_TRUE(skill.CanCast());
  dice->shares = {1};
  Fight::CastSkill(*fighter, skill, wolf.get());
  EXPECT_EQ(Outcome(), "monster miss white; banner 发呆-1; fighter mp -4");
  // The miss costs as much as a hit would: 4 mp, one of the two uses, and a cooldown of 3.
  EXPECT_THAT((std::vector{skill.leftCoolDown, skill.leftCastTimes}), ElementsAre(3, 1));

  Restart();
  Drain();
  Cast("发呆-1");
  Cast("重劈-1");
  Cast("没有-1");
  // Only 发呆 leaves a trace, its cost. 重劈 without a target is logged and does nothing, and an
  // unknown skill passes silently into no effect.
  EXPECT_EQ(Outcome(), "fighter mp -4");
  EXPECT_EQ(log.Count("without a target"), 1);
}

TEST_F(Skills, WhatKeepsASkillFromBeingCast) {
  // Each line spoils one condition and leaves the others good: the cooldown, the uses, the hero
  // who holds it, having an owner at all, and last the stun.
  EXPECT_FALSE(Give(*fighter, {"发呆-1", 1, 2}).CanCast());
  EXPECT_FALSE(Give(*fighter, {"发呆-1", 0, 0}).CanCast());
  EXPECT_FALSE(Give(*tank, {"发呆-1", 0, 2}).CanCast());
  EXPECT_FALSE((Skill{"发呆-1", 0, 2}).CanCast());
  const Skill& ready = Give(*fighter, {"发呆-1", 0, -1});
  EXPECT_TRUE(ready.CanCast());
  fighter->AddBuff({1, "昏迷-1"});
  EXPECT_FALSE(ready.CanCast());
}

TEST_F(Skills, AMiserSometimesKeepsAnItemsUse) {
  fighter->listAdditionWords = {"铁公鸡-1"};
  const auto usesLeft = [&](int uses, const char* equipId, float roll) {
    Skill skill{"发呆-1", 0, uses, equipId};
    dice->shares = {roll};
    Skill::Cast(*fighter, skill, nullptr);
    return skill.leftCastTimes;
  };
  // 铁公鸡-1 keeps the use with a chance of 0.3. It needs an item behind the skill: with no equipId
  // even a draw of 0 saves nothing.
  EXPECT_EQ(usesLeft(1, "药", 0.29f), 1);
  EXPECT_EQ(usesLeft(1, "药", 0.31f), 0);
  EXPECT_EQ(usesLeft(1, "", 0), 0);
  EXPECT_EQ(usesLeft(-1, "药", 0), -1);
}

TEST_F(Skills, AStunIsLongerOnShootersAndLostOnBosses) {
  const auto bowman = Place(0, 0, "弓手");
  Cast("击晕", bowman.get());
  // At level 1, which a name without a number means, the shooter is stunned for 3 turns. On the
  // wolf the table above expects 8 at level 7, one more than the level.
  EXPECT_EQ(BuffsOf(*bowman), "昏迷-1/3 昏迷抵抗-1/4");
  wolf->isBoss = true;
  Cast("击晕", wolf.get());
  // A boss gets neither the stun nor the resistance that goes with it.
  EXPECT_EQ(BuffsOf(*wolf), "");
}

TEST_F(Skills, CleansingTakesOnlyItsOwnKind) {
  team->listBuffs = {{5, "流血-2"}, {5, "中毒-1"}, {5, "燃烧-1"}, {5, "流血抵抗-1"}, {5, "魔防下降-1"}, {5, "笨拙-1"}};
  tank->listBuffs = {{5, "物攻下降-1"}, {5, "物攻提高-1"}, {5, "魔攻下降-1"}, {5, "物防下降-1"}};
  Cast("圣歌-1");
  // Bleeding, poison and burning go, but 流血抵抗 stays although its name begins with one of them.
  // Matching by the start of a word would remove it.
  EXPECT_EQ(BuffsOf(*team), "流血抵抗-1/5 魔防下降-1/5 笨拙-1/5");
  Cast("绝对正义-1");
  // 绝对正义 removes lowered attack and defence from the team and the heroes alike; 笨拙 is none of
  // these, and the tank's 物攻提高 survives.
  EXPECT_EQ(BuffsOf(*team), "流血抵抗-1/5 笨拙-1/5");
  EXPECT_EQ(BuffsOf(*tank), "物攻提高-1/5");
}

TEST_F(Skills, FlameBurstReadiesOnlyTheCastersFireballs) {
  // Held at another level than the burst, and still found: the skill is matched by its name
  // without the level. The scroll shares part of that name and must keep its cooldown.
  const Skill& fireball = Give(*fighter, {"火球术-3", 4});
  const Skill& scroll = Give(*fighter, {"火球卷轴-1", 4});
  const Skill& another = Give(*healer, {"火球术-1", 4});
  Cast("烈焰爆发-1");
  EXPECT_THAT((std::vector{fireball.leftCoolDown, scroll.leftCoolDown, another.leftCoolDown}), ElementsAre(0, 4, 4));
}

TEST_F(Skills, RandomSkillsAtTheTopOfTheirRanges) {
  Drain();
  GameData::main->stageDone = 59;
  // Far above any range, so each draw ends at its top. With the default draws, 无用药水 gives 异常抵抗 in
  // the table above; here it gives 教谕.
  dice->ints = {99, 99, 99};
  Cast("无用药水-1");
  Cast("减压-2");
  EXPECT_EQ(Outcome(), "fighter 教谕-7/7; san +25; chixueping; shuqinduanxiao");
}

TEST_F(Skills, ASecondNightInTheTentOnlyHeals) {
  const Skill& spent = Give(*archer, {"发呆-1", 0, 2});
  const Skill& tentsOwn = Give(*archer, {"发呆-1", 0, 2, "豪华帐篷"});
  const Skill& unlimited = Give(*archer, {"狙击-1", 0, -1});
  // The first night cures the bleeding and leaves 酒足饭饱 behind. While that lasts, a second night
  // restores 500 hp again but cures nothing, so the new 流血 and 笨拙 stay in the list.
  for (const char* buffs : {"笨拙-1/5 酒足饭饱-1/120", "笨拙-1/5 酒足饭饱-1/120 流血-1/5 笨拙-1/5"}) {
    team->hp = 100;
    team->AddBuff({5, "流血-1"});
    team->AddBuff({5, "笨拙-1"});
    Cast("帐篷-1");
    EXPECT_EQ(team->hp, 600);
    EXPECT_EQ(BuffsOf(*team), buffs);
    // The same numbers hold after both nights: the first adds one use, 2 to 3, and the second
    // none. The skill that comes from a tent gains nothing, and -1 must stay -1 and not become 0.
    EXPECT_THAT((std::vector{spent.leftCastTimes, tentsOwn.leftCastTimes, unlimited.leftCastTimes}),
                ElementsAre(3, 2, -1));
  }
}

TEST_F(Skills, Detection) {
  for (int x = 0; x < 5; ++x) Place(x, 0, "狼");
  // A disguised monster is missed at any of the levels tried here, which is why index 0 appears in
  // no result.
  Cell(0, 0).monster->listAdditionWords = {"伪装"};
  PlaceObject(0, 1, "泉水", FogState::opened);
  PlaceObject(1, 1, "普通的箱子");
  PlaceObject(2, 1, "剧毒陷阱");
  // An index is x + 5 * y, so the first row is 0 to 4 and the trap at 2, 1 is 7. Level 1 stops
  // after two monsters, level 9 takes the remaining four.
  EXPECT_THAT(Detect("侦测怪物-1"), ElementsAre(1, 2));
  EXPECT_THAT(Detect("侦测怪物-9"), ElementsAre(1, 2, 3, 4));
  EXPECT_THAT(Detect("显影之尘-1"), ElementsAre(1, 2, 5));

  PlaceObject(3, 1, "废弃的营地", FogState::seen);
  PlaceObject(4, 1, "泉水");
  // Camps and springs are found as well as traps, but not the chest at 6 or the opened spring at
  // 5.
  EXPECT_THAT(Detect("侦测陷阱-1"), ElementsAre(7, 8));
  EXPECT_THAT(Detect("侦测陷阱-9"), ElementsAre(7, 8, 9));
  PlaceObject(0, 2, "泉水");
  // With four objects to find, 5, 8, 9 and 10, the dust no longer marks the monsters at 1 and 2.
  EXPECT_THAT(Detect("显影之尘-1"), ElementsAre(5, 8, 9, 10));
}

}  // namespace
