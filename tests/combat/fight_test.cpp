/*
 * Checks a whole exchange of blows: who hits, who strikes, which words a blow carries and in what
 * order all this happens. Scripted draws decide each chance, and the tests compare what the host
 * showed or the text from Outcome, where "流血-3/5" is a word of level 3 for 5 turns. Drain discards
 * what has gathered before, so it has to run ahead of the action whose Outcome is compared.
 */
#include "combat/combat_fixture.h"
#include "combat/on_hit.h"

namespace {

using testing::ElementsAre;

class Fights : public CombatTest {
 protected:
  void ExpectHitChance(const BattleObject& a, const BattleObject& b, float chance) {
    // Two draws just below and just above the expected chance: the first must hit and the second
    // miss, which pins the chance to within 0.002 either way.
    dice->shares = {chance - 0.002f, chance + 0.002f};
    EXPECT_TRUE(Fight::Acc(a, b)) << chance;
    EXPECT_FALSE(Fight::Acc(a, b)) << chance;
  }
};

TEST_F(Fights, TheChanceToHit) {
  fighter->level = 20;
  ExpectHitChance(*fighter, *wolf, 0.89f);
  team->light = 0;
  ExpectHitChance(*fighter, *wolf, 0.79f);
  fighter->listAdditionWords = {"失准-9", "闪避-7"};
  wolf->listAdditionWords = {"笨拙-4", "命中-3"};
  // The fighter's 失准-9 and the wolf's 笨拙-4 net to five points, from 0.79 to 0.74. 闪避 on the
  // striker and 命中 on the target count for nothing in this direction.
  ExpectHitChance(*fighter, *wolf, 0.74f);
  ExpectHitChance(*wolf, *team, 0.88f);
  wolf->listAdditionWords = {"闪避-60"};
  // Sixty points of 闪避 would leave about 0.1, so 0.33 is the floor.
  ExpectHitChance(*fighter, *wolf, 0.33f);
}

TEST_F(Fights, AnExchangeRunsInFullEvenAfterTheMonsterFalls) {
  wolf->hp = 1;
  Fight::DoFight(*team, *wolf);
  // The first blow, the tank's 4, already kills a wolf with 1 hp, yet the others still strike and
  // the wolf still answers for 38.
  EXPECT_THAT(host->shown, ElementsAre("monster -4 red", "monster -16 red", "monster -16 red", "monster -0 blue",
                                       "team -38 red", "attack", "shake"));
  EXPECT_THAT(*sounds, ElementsAre("daojianpengzhuang", "daojianpengzhuang"));
  EXPECT_EQ(team->hp, 962);
}

TEST_F(Fights, WhoStrikesAndHowOften) {
  tank->AddBuff({2, "昏迷-1"});
  fighter->listAdditionWords = {"连击-11"};
  archer->listAdditionWords = {"连击-9"};
  healer->listAdditionWords = {"魔攻下降-9", "流血攻击"};
  wolf->AddBuff({2, "昏迷-1"});
  Fight::DoFight(*team, *wolf);
  // Two blows from the fighter, whose 连击-11 repeats, and one from the archer, whose 连击-9 does not
  // here. The stunned tank and wolf do nothing.
  EXPECT_THAT(host->shown, ElementsAre("monster -16 red", "monster -16 red", "monster -16 red", "shake"));
  EXPECT_TRUE(wolf->HasWord("流血")) << "a blow without damage still carries its words";

  const auto bowman = Place(0, 0, "弓手", FogState::seen);
  Fight::DoFight(*team, *bowman);
  // A shooter does not answer a melee exchange; below it deals damage only when it opens the
  // fight.
  EXPECT_EQ(team->hp, 1000);
  bowman->listAdditionWords = {"连击-11"};
  Fight::DoFight(*bowman, *team, true);
  EXPECT_EQ(team->hp, 1000 - 2 * 28);
}

TEST_F(Fights, AMissFeedsRevenge) {
  dice->defaultShare = 1;
  fighter->listAdditionWords = {"流血攻击"};
  wolf->listAdditionWords = {"复仇-1"};
  Drain();
  Fight::NormalAttack(*fighter, *wolf, false, false);
  EXPECT_EQ(Outcome(), "monster miss white; wolf 物攻提高-1/15; miss");
  wolf->AddBuff({2, "物攻提高-3"});
  Fight::NormalAttack(*fighter, *wolf, false, false);
  // A second miss raises each 物攻提高 already there by one level and renews it to 15 turns, instead
  // of adding a third.
  EXPECT_EQ(BuffsOf(*wolf), "物攻提高-2/15 物攻提高-4/15");
}

TEST_F(Fights, AShellBreaksUnlessTheBlowIsASneakAttack) {
  wolf->AddBuff({50, "易碎外壳-1"});
  Fight::NormalAttack(*fighter, *wolf, true, false);
  EXPECT_EQ(wolf->hp, 1000);
  Fight::NormalAttack(*fighter, *wolf, false, false);
  EXPECT_EQ(wolf->hp, 984);
}

TEST_F(Fights, EachOnHitWord) {
  // Words that weaken attack or aim land on the heroes, while bleeding, poison and lowered defence
  // land on the team they share; 冰结攻击 from a monster therefore splits between both. 眩晕攻击 gains
  // 0.03 a level and stops at 0.5, which the row of level 30 reaches.
  const struct {
    const char* word;
    const char* byHero;
    const char* byMonster;
    float chance = 0;  // 0 for a word that always acts.
  } cases[] = {
      {"攻击回血-3", "team +30 green", "monster +3 green"},
      {"攻击回蓝-3", "fighter mp +1", "", 0.35f},
      {"野性狂暴-3", "san +2", "", 0.45f},
      {"流血攻击-3", "wolf 流血-3/5", "team 流血-3/5"},
      {"燃烧攻击-3", "wolf 燃烧-3/5", "team 燃烧-3/5"},
      {"毒击-3", "wolf 中毒-3/5", "team 中毒-3/5"},
      {"异常攻击-3", "wolf 流血-3/3", "team 流血-3/3"},
      {"冰结攻击-3", "wolf 笨拙-3/2 失准-3/2", "heroes 失准-3/2; team 笨拙-3/2"},
      {"眩晕攻击-3", "wolf 昏迷-1/2 昏迷抵抗-1/4", "archer 昏迷-1/2", 0.09f},
      {"眩晕攻击-30", "wolf 昏迷-1/2 昏迷抵抗-1/4", "archer 昏迷-1/2", 0.5f},
      {"黑暗攻击-3", "", "light -3"},
      {"亵渎攻击-3", "", "san -3"},
      {"燃魔攻击-1", "", "fighter mp -4; archer mp -1; healer mp -1"},
      {"破甲攻击-3", "wolf 物防下降-6/5", "team 物防下降-6/5"},
      {"侵魔攻击-3", "wolf 魔防下降-6/5", "team 魔防下降-6/5"},
      {"诅咒攻击-3", "wolf 物攻下降-3/4", "heroes 物攻下降-3/4"},
      {"封魔攻击-3", "wolf 魔攻下降-3/4", "heroes 魔攻下降-3/4"},
  };
  const auto outcome = [&](const char* word, bool byHero, float roll) {
    Restart();
    Drain();
    dice->shares = {roll};
    dice->ints = {2};
    // The cast gives both branches the type BattleObject; a Hero and a Monster alone have no
    // common type for the conditional.
    BattleObject& attacker = byHero ? static_cast<BattleObject&>(*fighter) : *wolf;
    attacker.listAdditionWords = {word};
    Fight::ApplyOnHitWords(attacker, byHero ? static_cast<BattleObject&>(*wolf) : *team, false);
    return Outcome();
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.word);
    // A word that always acts gets the worst draw, 1, to prove that no roll can stop it.
    const float lucky = c.chance > 0 ? c.chance - 0.005f : 1;
    EXPECT_EQ(outcome(c.word, true, lucky), c.byHero);
    EXPECT_EQ(outcome(c.word, false, lucky), c.byMonster);
    if (c.chance > 0) {
      EXPECT_EQ(outcome(c.word, true, c.chance + 0.005f), "");
    }
  }
}

TEST_F(Fights, OnHitWordsActInTheirOwnOrderAndBeforeTheDamage) {
  // Listed in reverse of the order in which their effects must appear, so that following the list
  // would fail the test.
  fighter->listAdditionWords = {"封魔攻击", "诅咒攻击", "侵魔攻击", "破甲攻击-5", "眩晕攻击",
                                "冰结攻击", "毒击",     "燃烧攻击", "流血攻击"};
  const auto bowman = Place(0, 0, "弓手");
  // One draw for the hit and one for the stun; both have to succeed.
  dice->shares = {0, 0};
  Fight::NormalAttack(*fighter, *bowman, false, false);
  EXPECT_EQ(BuffsOf(*bowman),
            "流血-1/5 燃烧-1/5 中毒-1/5 笨拙-1/2 失准-1/2 昏迷-1/3 昏迷抵抗-1/4 物防下降-10/5 魔防下降-2/5 "
            "物攻下降-1/4 魔攻下降-1/4");
  // The 22 already includes the 物防下降-10 which this same blow has just laid on the target.
  EXPECT_EQ(bowman->hp, 1000 - 22);

  dice->shares = {0, 0};
  Fight::NormalAttack(*fighter, *bowman, false, false);
  EXPECT_EQ(bowman->GetTotalWordLevel("昏迷"), 1) << "it resists a second stun";
}

}  // namespace
