/*
 * Pins the arithmetic of Fight::Damage and Fight::Heal to exact whole numbers. Blow sends one
 * strike at the fixture's wolf and returns the hit points lost, while the tests vary the words of
 * both sides, the light and the scripted draws. Hit points, words and light carry over from one
 * blow to the next within a test, so the tables set what a row depends on before it strikes.
 */
#include <climits>

#include "combat/combat_fixture.h"

namespace {

using enum DamageType;
using testing::ElementsAre;

class Damage : public CombatTest {
 protected:
  int Blow(const BattleObject* attacker, DamageType type, int dd = 50, bool isSkill = false, float rr = 1,
           bool sneak = false, bool range = false) {
    const int before = wolf->hp;
    Fight::Damage(attacker, *wolf, dd, Colors::kRed, isSkill, type, rr, sneak, range);
    return before - wolf->hp;
  }
};

// A blow of 900 against a defence of 50 is worth 810 before any word.
TEST_F(Damage, TheDefendersWords) {
  // Levels add up at a fixed rate until a limit: 坚硬-3 takes off 15 percent, 810 * 0.85 = 688.5,
  // cut to 688, while 坚硬-12 and 抗魔-40 both stop at 60 percent. A physical blow worn down to
  // nothing still costs 1 and a magic one 0, but 物免, 易碎外壳 and 无敌 override that minimum.
  const struct {
    Texts words;
    int physicalLoss, magicLoss;
    float light = 50;
    int hp = 1000;
  } cases[] = {
      {{}, 810, 810},
      {{"坚硬-3"}, 688, 810},
      {{"抗魔-3"}, 810, 688},
      {{"坚硬-12", "抗魔-40"}, 323, 323},  // 0.4 of the ratio, in single precision.
      {{"夜猫子"}, 405, 405, 29},
      {{"夜猫子", "太阳骑士"}, 810, 810, 30},
      {{"夜猫子", "太阳骑士"}, 810, 810, 70},
      {{"太阳骑士"}, 405, 405, 71},
      {{"盾牌格挡-5", "盾牌格挡-2"}, 790, 810},
      {{"盾牌格挡-300"}, 1, 810},
      {{"减伤-5"}, 405, 405},
      {{"减伤-15"}, 1, 0},
      {{"减伤-15", "盾牌格挡-300"}, 1, 0},
      {{"血战到底"}, 648, 648, 50, 399},
      {{"血战到底"}, 810, 810, 50, 400},
      {{"不屈"}, 240, 240},
      {{"不屈-1", "不屈-1"}, 150, 150},
      {{"物免"}, 0, 810},
      {{"魔免"}, 810, 0},
      {{"易碎外壳"}, 0, 0},
      {{"无敌"}, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.words));
    wolf->listAdditionWords = c.words;
    team->light = c.light;
    // 血战到底 depends on the hit points left, so they are restored before each of the two blows.
    wolf->hp = c.hp;
    EXPECT_EQ(Blow(fighter.get(), physical, 900), c.physicalLoss);
    wolf->hp = c.hp;
    EXPECT_EQ(Blow(fighter.get(), magic, 900), c.magicLoss);
  }
  // Reads what the last row showed, so 无敌 has to stay at the end of the table.
  EXPECT_EQ(host->shown.back(), "monster 无敌 yellow");
}

TEST_F(Damage, TanksAndHealersStrikeWeaklyExceptWithSkills) {
  EXPECT_EQ(Blow(fighter.get(), physical), 16);
  EXPECT_EQ(Blow(tank.get(), physical), 4);
  EXPECT_EQ(Blow(tank.get(), physical, 50, true), 16);
  EXPECT_EQ(Blow(healer.get(), physical, 10), 1);
  EXPECT_EQ(Blow(healer.get(), magic, 10), 0);
  EXPECT_EQ(host->shown.back(), "monster -0 red");
}

TEST_F(Damage, ACriticalHitDoublesAndCheers) {
  const struct {
    Texts words;
    DamageType type;
    // A base of 0.1 plus 0.02 a level: 5 + 10 levels make 0.4 for a physical blow, 5 + 20 make 0.6
    // for a magic one.
    float chance;
  } cases[] = {
      {{}, physical, 0.1f},
      {{"暴击-5", "物理暴击-10", "魔法暴击-20"}, physical, 0.4f},
      {{"暴击-5", "物理暴击-10", "魔法暴击-20"}, magic, 0.6f},
      {{"太阳骑士"}, magic, 0.995f},
  };
  for (const auto& c : cases) {
    fighter->listAdditionWords = c.words;
    team->san = 50;
    dice->shares = {c.chance - 0.005f, c.chance + 0.005f};
    EXPECT_EQ(Blow(fighter.get(), c.type), 33);
    EXPECT_EQ(Blow(fighter.get(), c.type), 16);
    EXPECT_EQ(team->san, 51);
  }
  dice->shares = {0};
  EXPECT_EQ(Blow(wolf.get(), physical), 16) << "a monster has no chance of its own";
}

TEST_F(Damage, SneakAttacksAndShots) {
  EXPECT_EQ(Blow(fighter.get(), physical, 50, false, 1, false, true), 12);
  EXPECT_EQ(Blow(fighter.get(), physical, 50, false, 1, true, true), 24);
  EXPECT_EQ(team->light, 100);
  dice->shares = {0.29f};
  EXPECT_EQ(Blow(fighter.get(), physical, 50, false, 1, true), 32);
  EXPECT_NEAR(team->light, 85, 1e-4);
}

TEST_F(Damage, PureDamageIgnoresAllButInvincibility) {
  wolf->listAdditionWords = {"不屈-2", "易碎外壳", "减伤-9"};
  // The sign of the amount is dropped and rr doubles the loss, yet the number shown stays 300.
  EXPECT_EQ(Blow(nullptr, pure, -300, false, 2), 600);
  EXPECT_THAT(host->shown, ElementsAre("monster -300 red"));
  wolf->listAdditionWords = {"无敌"};
  EXPECT_EQ(Blow(nullptr, pure), 0);
}

TEST_F(Damage, ExtremeValuesNeitherOverflowNorHeal) {
  wolf->listAdditionWords = {"物防下降-2000000000", "物防下降-2000000000"};
  EXPECT_EQ(Blow(fighter.get(), physical, 0), 1);
  // Calls Fight::Damage directly, since the difference that Blow computes would itself overflow
  // once hp reaches INT_MIN.
  for (int i = 0; i < 2; ++i)
    Fight::Damage(fighter.get(), *wolf, INT_MIN, Colors::kRed, true, physical, 9, true, false);
  EXPECT_EQ(wolf->hp, INT_MIN);
}

TEST_F(Damage, Healing) {
  healer->listAdditionWords = {"治疗提高-2", "治疗暴击-5", "暴击-5"};
  // Bonuses add before they multiply: 0.2 + 0.3 - 0.1 turns 100 into 140, and a critical heal
  // makes that 210. The rolls 0.31 and 0.29 straddle the healer's chance of 0.3. A fighter's skill
  // heals for 30 percent, the receiver's bonus stops at double, isHuifu skips it, and a heal is
  // worth at least 1.
  const struct {
    const Hero* by;
    bool isSkill, isHuifu;
    Texts receiver;
    float roll;
    int expected;
  } cases[] = {
      {healer.get(), false, false, {"受疗提高-3", "受疗降低-1"}, 0.31f, 140},
      {healer.get(), true, false, {"受疗提高-3", "受疗降低-1"}, 0.29f, 210},
      {fighter.get(), true, false, {}, 0.5f, 30},
      {fighter.get(), false, false, {}, 0.5f, 100},
      {nullptr, false, false, {"受疗提高-30"}, 0, 200},
      {nullptr, false, true, {"受疗提高-30"}, 0, 100},
      {nullptr, false, false, {"受疗降低-12"}, 0, 1},
  };
  for (const auto& c : cases) {
    team->hp = 0;
    team->listAdditionWords = c.receiver;
    dice->shares = {c.roll};
    Fight::Heal(c.by, *team, 100, Colors::kGreen, c.isSkill, c.isHuifu);
    EXPECT_EQ(team->hp, c.expected);
  }
}

}  // namespace
