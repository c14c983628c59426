/*
 * Drives the turn-by-turn effects of buffs and words through `Buff::Tick`, `TickAll` and
 * `CountDown`, and compares the resulting stats or the text of `Outcome`. Expected numbers rest on
 * the flat stats of the fixture and on its scripted dice.
 */
#include "combat/combat_fixture.h"

namespace {

using Buffs = CombatTest;
using testing::ElementsAre;

TEST_F(Buffs, EachTickingWordOnEachKindOfHolder) {
  const struct {
    const char* word;
    const char* onHero;
    const char* onTeam;
    const char* onMonster;
  } cases[] = {
      {"宁神香-3", "san +1.5", "san +1.5", "san +1.5"},
      {"提神", "san +1", "san +1", "san +1"},
      {"亵渎光环-3", "", "", "san -3"},
      {"野外生存-3", "food +1.5", "food +1.5", "food +1.5"},
      {"魔光-3", "light +2.25", "light +2.25", "light +2.25"},
      {"回蓝-3", "fighter mp +3", "", ""},
      {"回血光环-40", "team +300 green", "team +300 green", "monster +40 green; monster +40 green"},
      {"恢复-2", "", "", "monster +20 green"},
      {"再生-30", "", "", "monster +250 green"},
      {"流血-3", "hero -12 red", "team -30 red", "monster -30 red"},
      {"坚硬-3", "", "", ""},
  };
  // `holder` refers to the fixture's own pointer, so after `Restart` it leads to the new unit; a
  // copy would tick the discarded one. `Drain` must follow `Restart`, which fills everything up.
  // With the two added here three wolves are on the floor, yet the healing aura is expected to
  // reach just two.
  const auto outcome = [&](const char* word, const auto& holder) {
    Restart();
    Drain();
    Place(0, 0, "狼", FogState::opened);
    Place(1, 0, "狼");
    Buff::Tick(word, *holder);
    return Outcome();
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.word);
    EXPECT_EQ(outcome(c.word, fighter), c.onHero);
    EXPECT_EQ(outcome(c.word, team), c.onTeam);
    EXPECT_EQ(outcome(c.word, wolf), c.onMonster);
  }
}

TEST_F(Buffs, DamageOverTimeIsResistedAndCapped) {
  // The loss is a percentage of the current hit points, after matching resistances are taken off
  // the level: 8 - 3 - 2 = 3 percent of 500 is 15. Sixty percent of 1000 stops at 500, and 7
  // percent of 20 is raised to the level, 7. Two burns follow each other: 250 of 1000, then 187 of
  // the 750 left.
  const struct {
    Texts words;
    int hp, loss;
  } cases[] = {
      {{"流血-8", "流血抵抗-3", "异常抵抗-2"}, 500, 15}, {{"中毒-60"}, 1000, 500},
      {{"中毒-9", "中毒抵抗-2", "燃烧抵抗-5"}, 20, 7},   {{"燃烧-2", "燃烧抵抗-2"}, 500, 0},
      {{"燃烧-25", "燃烧-25"}, 1000, 250 + 187},
  };
  for (const auto& c : cases) {
    wolf->listAdditionWords = c.words;
    wolf->hp = c.hp;
    Buff::TickAll(*wolf);
    EXPECT_EQ(c.hp - wolf->hp, c.loss) << c.words[0];
  }
}

TEST_F(Buffs, TeachingHelpsTheEmptiestHeroWhoHasMana) {
  archer->mp = 5;
  healer->mp = 2;
  // Just one of these two rolls teaches, so the healer goes from 2 to 3 and not to 4.
  dice->shares = {0.29f, 0.31f};
  Buff::Tick("教谕-2", *team);
  Buff::Tick("教谕-2", *team);
  EXPECT_EQ(healer->mp, 3);
  // Emptiness is measured as a share: 4 of 8 ties with the archer's 5 of 10, although 4 is the
  // smaller number. The tank has no mana at all and is passed over.
  healer->mp = 4;
  Buff::Tick("教谕-9", *team);
  EXPECT_THAT((std::vector{archer->mp, healer->mp}), ElementsAre(6, 4)) << "a tie goes to the earlier hero";
}

TEST_F(Buffs, FrenzyAddsBornWordsForGood) {
  tables.Add("words", "坚硬", {{"可否自带", "是"}});
  Reload();
  wolf->listAdditionWords = {"狂暴强化-2"};
  Buff::TickAll(*wolf);
  // Level 2 adds two words, and the same word may come twice.
  EXPECT_THAT(wolf->listAdditionWords, ElementsAre("狂暴强化-2", "坚硬-1", "坚硬-1"));
}

TEST_F(Buffs, ACountdownThatRunsOutBlowsUpALivingMonsterOnce) {
  // A timer that runs out on the party shows nothing: `Drain` does not clear what was shown, so
  // the outcome below would reveal it.
  team->listBuffs = {{1, "爆炸计时-2"}};
  Buff::CountDown(*team);
  wolf->listBuffs = {{2, "爆炸计时-9"}, {1, "坚硬-1"}, {3, "抗魔-1"}, {2, "爆炸计时-2"}};
  Drain();
  Buff::CountDown(*wolf);
  EXPECT_EQ(Outcome(), "wolf 爆炸计时-9/1 抗魔-1/2 爆炸计时-2/1");
  Buff::CountDown(*wolf);
  // Both timers end in this turn but one explosion is shown, as the first leaves the wolf at -1.
  EXPECT_EQ(Outcome(), "team -1853 red; effect/fireballexploseobj; wolf 抗魔-1/1");
  EXPECT_EQ(wolf->hp, -1);
}

}  // namespace
