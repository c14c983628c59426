/*
 * Checks how candidates for hire are drawn and priced, and how classes are unlocked. The fixture
 * adds four classes and three words; the tests then vary fame, stage and team type. Random results
 * are mostly gathered over 200 draws and compared as whole sets, so an outcome that should not
 * occur fails a test just as one that never turns up does. Where one exact result is wanted, the
 * draws are scripted instead.
 */
#include "economy/hiring.h"

#include <set>

#include "economy/class_store.h"
#include "economy/town_fixture.h"
#include "options/game_option.h"
#include "support/scripted_random.h"
#include "tables/tables.h"

namespace {

using namespace GameHelper;
using testing::ElementsAre;
using Seen = std::set<std::string>;

class Hiring : public TownTest {
 protected:
  Hiring() {
    for (const char* level : {"1", "2", "3", "4"}) {
      // The second slot, 消耗品, has no item to fill it, which is why candidates below end with an
      // empty string.
      tables.Add("majors", std::string("m") + level, {{"等级", level}, {"装备位", "单手剑|消耗品"}});
    }
    tables.Add("words", "boon", {{"可否自带", "是"}, {"颜色", "hot"}});
    tables.Add("words", "bane", {{"可否自带", "是"}, {"颜色", "dot"}});
    // This word lacks the 可否自带 mark, so it must not turn up among the words a candidate is born
    // with.
    tables.Add("words", "learnt");
    Tables::LoadAll();
  }

  template <class Draw>
  static Seen Outcomes(Draw draw) {
    Seen seen;
    // The sets are compared for equality, so the number of draws has to be large enough for the
    // rarest outcome to appear.
    for (int i = 0; i < 200; ++i) seen.insert(draw());
    return seen;
  }
};

TEST_F(Hiring, FameDecidesHowGoodTheCandidatesAre) {
  FixMajors();
  SetLevel(Building::kInn, 5);
  const struct {
    float fame;
    int stage;
    TeamType type;
    Seen traits;
  } cases[] = {
      {0, 5, TeamType::kaihuang, {"m2", "m3", "m4", "3", "4", "5", "6", "木剑", "", "bane-1"}},
      {0, 4, TeamType::kaihuang, {"m2", "m3", "m4", "3", "4", "5", "6", "木剑", ""}},
      {89, 5, TeamType::kaihuang, {"m3", "m4", "5", "6", "木剑", "", "boon-1"}},
      {90, 5, TeamType::kaihuang, {"m4", "6", "木剑", "boon-1"}},
      {0, 5, TeamType::biandang, {"m4", "6", "木剑", "boon-1"}},
      {0, 9999, TeamType::kaihuang, {"m4", "6", "木剑", "boon-1"}},
  };
  for (const auto& [fame, stage, type, traits] : cases) {
    Game().fame = fame;
    Seen seen;
    for (int i = 0; i < 200; ++i) {
      const HeroDraft hero = DraftHero(stage, type, "近战");
      ASSERT_THAT(hero.listEquipments, ElementsAre(testing::_, ""));
      seen.insert({hero.majorId, std::to_string(hero.level), hero.listEquipments[0]});
      seen.insert(hero.listAdditionWords.begin(), hero.listAdditionWords.end());
    }
    EXPECT_EQ(seen, traits) << fame << " " << stage;
  }
}

TEST_F(Hiring, ARoleWithoutABoughtClassDrawsItsLowest) {
  // FixMajors has not been called here, so no class is bought yet and the lowest one, m1, steps
  // in. A role that no class has gives an empty id.
  EXPECT_EQ(DraftHero(0, TeamType::saodang, "近战").majorId, "m1");
  EXPECT_EQ(DraftHero(0, TeamType::saodang, "治疗").majorId, "");
}

TEST_F(Hiring, StartingEquipmentComesFromTheTopTiers) {
  tables.Add("materials", "gem");
  AddItem("ten", 10);
  AddItem("fine ten", 10, {{"基础稀有度", "3"}});
  AddItem("five", 5);
  AddItem("jewelled", 20, {{"制造材料", "gem:1"}});
  Tables::LoadAll();
  // Only the two highest usable levels, 10 and 5, count for biandang. The piece of level 20, whose
  // recipe needs gem, is passed over, and so is the id that is in no table.
  Game().listEquipmentInvented = {"木剑", "ten", "five", "fine ten", "jewelled", "lost"};
  const auto sword = [](TeamType type) { return Outcomes([type] { return GetRandomEquipment("单手剑", 0, type); }); };
  EXPECT_EQ(sword(TeamType::biandang), (Seen{"ten", "ten-1", "fine ten", "five", "five-1"}));
  EXPECT_TRUE(sword(TeamType::kaihuang).contains("木剑"));
  Game().fame = 100;
  // With full fame the plain ten and five drop out and only their -1 quality is left; fine ten,
  // rarer by itself, stays as it is.
  EXPECT_EQ(sword(TeamType::kaihuang), (Seen{"ten-1", "fine ten", "five-1"}));
}

TEST_F(Hiring, BornWordsGrowWithProgress) {
  Game().stageDone = 59;
  EXPECT_EQ(Outcomes(GetRandomBornBuff), (Seen{"boon-3", "boon-4", "boon-5", "boon-6", "boon-7"}));
  Game().stageDone = 9;
  EXPECT_EQ(Outcomes(GetRandomBornDeBuff), (Seen{"bane-1", "bane-2"}));
}

TEST_F(Hiring, NamesAreInThePlayersLanguage) {
  const auto random = ScriptedRandom::Install();
  random->defaultShare = 0.6f;
  for (const auto& [lang, name] : {std::pair{"zhs", "欧阳广越"}, {"zht", "歐陽廣越"}, {"en", "Edith"}, {"fr", ""}}) {
    GameOption::main->lang = lang;
    // The script is filled again for each language, so that one name's draws do not shift the
    // next. A language without names gives an empty string.
    random->ints = {10, 6, 99};
    EXPECT_EQ(GetRandomHeroName(), name);
  }
}

TEST_F(Hiring, Prices) {
  Game().stageInfinite = 31;
  for (const auto& [stage, cost] :
       {std::pair{4, 40}, {5, 550}, {29, 3000}, {30, 6000}, {9999, 120000}, {10001, 2500000}}) {
    EXPECT_EQ(GetFormTeamCost(stage, TeamType::kaihuang), cost);
  }
  EXPECT_EQ(GetFormTeamCost(30, TeamType::saodang), 1500);
  EXPECT_EQ(GetFormTeamRefreshCost(0, 2), 45);
  EXPECT_EQ(GetFormTeamRefreshCost(9999, 0), 160);
  // An extreme number of refreshes has to end at the ceiling of 500000 and not overflow.
  EXPECT_EQ(GetFormTeamRefreshCost(59, INT_MAX), 500000);
  EXPECT_EQ(GetMajorBoughtCost(6, 0), 3'000'000);
  EXPECT_EQ(GetMajorBoughtCost(7, 0), 7);
  EXPECT_EQ(GetMajorBoughtCost(3, 1), 98);
}

TEST_F(Hiring, FreeUnlockingGoesOneStepDownTheTreeAtATime) {
  tables.Add("majors", "m2", {{"前置职业", "m1"}});
  tables.Add("majors", "m3", {{"前置职业", "m1|m2"}});
  tables.Add("majors", "m4", {{"解锁关卡", "0"}});
  Tables::LoadAll();
  // m4 opens with stage 0, which a new game has not cleared, so it is taken away again. m1 needs
  // nothing and comes free; m2 then reaches the store, while m3 still waits for m2.
  Game().listMajorBought = {"m4"};
  FixMajors();
  EXPECT_THAT(Game().listMajorBought, ElementsAre("m1"));
  EXPECT_THAT(GetMajorsInStore(), ElementsAre("m2"));
  // The file already holds the change, although the test itself never saves.
  EXPECT_EQ(folder.Read("gamesave.save"), GameData::SaveText());
}

}  // namespace
