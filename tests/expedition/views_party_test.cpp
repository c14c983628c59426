/*
 * Checks the party's panel: its supply warning, bars, heroes, buffs and skill buttons, and the
 * dialogs that open from it. The tests write straight into the party's fields and step a frame,
 * after which the panel must show the new values. Taps go through the panel's own objects, and the
 * dialog on top tells whether they worked. The last test uses the expedition's fixture instead,
 * because aiming a skill needs the controller's state as well as the views.
 */
#include <gmock/gmock.h>

#include "engine/ui/label.h"
#include "expedition/expedition_fixture.h"
#include "expedition/views/buff_container.h"
#include "expedition/views/hero_span_ctrl.h"
#include "expedition/views/skill_button.h"
#include "expedition/views/team_container.h"
#include "expedition/views_fixture.h"
#include "options/game_option.h"
#include "tables/lang_helper.h"
#include "tables/word_helper.h"

namespace {

using testing::HasSubstr;

// Walks the tree depth first and turns back at an inactive object, so texts in a hidden branch do
// not count. The labels still belong to the scene, and the pointers hold only while it keeps them.
std::vector<const Label*> OverflowingLabels(const Object& root) {
  std::vector<const Label*> cut;
  // A std::function rather than a plain lambda, because the walk has to call itself by name.
  const std::function<void(const Object&)> walk = [&](const Object& object) {
    if (!object.IsActive()) return;
    if (const Label* label = object.Get<Label>(); label && label->Overflows()) cut.push_back(label);
    for (const auto& child : object.Children()) walk(*child);
  };
  walk(root);
  return cut;
}

}  // namespace

TEST_F(ViewsTest, ThePartyIsWarnedOfTheLastSupplyToRunLow) {
  // Supplies are given as shares of their full amount, from 0 to 1.
  struct Case {
    float hp, food, san;
    const char* key;  // Null for no warning.
  };
  // The line lies between 0.19 and 0.21. Where two supplies are low, food is named before hp in
  // the first row and san before hp in the third; hp is named when it alone is low.
  for (const Case& c : {Case{0.19f, 0.05f, 1, "wd_food_low"}, Case{0.21f, 0.5f, 1, nullptr},
                        Case{0.1f, 0.5f, 0.19f, "wd_san_low"}, Case{0.19f, 0.5f, 0.5f, "wd_hp_low"}}) {
    // The cast drops the fraction, so the share may end a little under the one asked for: 0.21 of
    // 130 is 27, or 20.8 percent. Food and san are counted out of 100.
    Party().hp = static_cast<int>(c.hp * static_cast<float>(Party().GetHpMax()));
    Party().food = c.food * 100;
    Party().san = c.san * 100;
    Step();
    SCOPED_TRACE(c.key ? c.key : "none");
    EXPECT_EQ(Has("TeamContainer/goImageWarning"), c.key != nullptr);
    if (c.key) {
      EXPECT_EQ(TextOf("goTextWarning"), LangHelper::GetString(c.key));
    }
  }
}

TEST_F(ViewsTest, TheBarsSayTheirShareAndTheHeroesTheirAttacksEvenWithoutAHero) {
  Party().food = 58;
  Party().hp = Party().GetHpMax() / 2;
  Step();
  EXPECT_EQ(TextOf("goTextSlideFood"), LangHelper::GetString("food") + "(58%)");
  EXPECT_EQ(TextOf("goTextSlideHp"), LangHelper::GetString("hp") + "(50%)");

  // The hero stays in the list with no major, which makes the fourth place an empty one; the list
  // keeps its length.
  Party().listHeros[3]->majorId = "";
  Step();
  const Object& empty = Find("goHeroContainer").Child(3);
  // A hero who is still there shows 3, so the zeros below belong to the empty place and not to the
  // whole panel.
  EXPECT_EQ(TextOf("goHeroContainer/HeroSpanCtrl/goTextAtkp"), "3");
  EXPECT_EQ(Screen::TextBelow(*empty.FindDescendant("goTextAtkp")), "0");
  EXPECT_EQ(Screen::TextBelow(*empty.FindDescendant("goTextAtkm")), "0");
  EXPECT_FALSE(empty.FindDescendant("goMpSlider")->IsActive());
  EXPECT_FALSE(empty.FindDescendant("goImageHeroBg")->IsActive());
  EXPECT_EQ(empty.FindDescendant("goSkillContainer")->ChildCount(), 0);
}

TEST_F(ViewsTest, ABuffBlinksFasterAsItRunsOut) {
  // Gives how far a buff's alpha falls in five frames from full. The first step lets the panel
  // take up the new list; alpha and direction are then set by hand, so each measurement starts
  // from the same point.
  const auto fall = [this](int turns) {
    Party().listBuffs = {Buff::Of("流血", 1, turns)};
    Step();
    BuffCtrl& pip = *Find("goTeamBuffContainer").Child(0).Get<BuffCtrl>();
    pip.alpha = 1;
    pip.d = -1;
    Step(5);
    return 1 - pip.alpha;
  };
  EXPECT_EQ(fall(5), 0);
  // If three turns left lose 0.1 in that time, one turn left must lose 0.4. The order in which the
  // two calls run does not matter, as each replaces the list.
  EXPECT_NEAR(fall(1), 4 * fall(3), 1e-5);
  // Keeps the line above from being met by two buffs that do not blink at all.
  EXPECT_GT(fall(3), 0);
}

TEST_F(ViewsTest, ThePartysWordsOpenOnlyWhenThereAreAny) {
  Tap("ShowTeamBuff");
  EXPECT_EQ(TopDialog(), "");
  Party().listBuffs = {Buff::Of("流血", 2, 3)};
  Tap("ShowTeamBuff");
  ASSERT_EQ(TopDialog(), "DialogTeamDetail");
  const std::string shown = TextOf("DialogTeamDetail/goContainer");
  EXPECT_THAT(shown, HasSubstr(WordHelper::GetWordData("流血-2")->name()));
  // The turns left are followed directly by the unit, as in 3 and then the word for turns.
  EXPECT_THAT(shown, HasSubstr("3" + LangHelper::GetString("turns")));
}

TEST_F(ViewsTest, TappingAHeroShowsThatHerosCard) {
  // A name of its own, so that the card of another hero could not pass for this one.
  Party().listHeros[2]->name = "Third";
  Step();
  Tap(Find("goHeroContainer").Child(2));
  ASSERT_EQ(TopDialog(), "DialogHeroDetail");
  EXPECT_EQ(TextOf("DialogHeroDetail/goHeroName"), "Third");
  EXPECT_FALSE(Has("DialogHeroDetail/goButtonRefresh"));
}

TEST_F(ViewsTest, ThePanelsTextsFitInEveryLanguage) {
  for (const char* lang : {"zhs", "zht", "en"}) {
    GameOption::main->lang = lang;
    // Comes after the new language is set, so that the texts are loaded for it.
    LangHelper::Load();
    // Long figures put the labels to the test, and food at 5 brings up the warning so that its
    // text is measured too.
    Party().hp = 99999;
    Party().food = 5;
    Party().san = 99.25f;
    Party().listBuffs = {Buff::Of("流血", 1, 2), Buff::Of("昏迷", 1, 2), Buff::Of("中毒", 1, 2)};
    for (const auto& hero : Party().listHeros) hero->mp = 9999;
    Step(2);
    SCOPED_TRACE(lang);
    const auto cut = OverflowingLabels(Find("TeamContainer"));
    EXPECT_TRUE(cut.empty()) << (cut.empty() ? "" : cut.front()->Text());
  }
}

// With the controller: whether a tap aims a skill, and the monsters that it may aim at.
TEST_F(ExpeditionTest, ASkillWithoutUsesIgnoresTapsAndAnAimedOneMarksWhatItReaches) {
  StartTown(20);
  SendParty(12);
  std::shared_ptr<Skill> aimed;
  int heroIndex = 0;
  // Takes the first skill that needs a target. The inner break leaves only that hero's skills; the
  // condition on `aimed` then ends the outer loop with `heroIndex` still at its owner.
  for (int i = 0; i < Team::kSize && !aimed; ++i) {
    for (const auto& skill : Party().listHeros[i]->listSkills) {
      if (skill->GetSkillData()->skillTarget == SkillHelper::SkillTarget::none) continue;
      aimed = skill;
      heroIndex = i;
      break;
    }
  }
  ASSERT_TRUE(aimed);
  MapData::MapUnit* beside = nullptr;
  // There is no break, so the last fitting cell is the one used. It must be seen and empty to take
  // the monster placed below.
  for (MapData::MapUnit* cell : Floor().mapData.GetMapUnitMelee()) {
    if (cell->fogState == FogState::seen && cell->IsEmpty()) beside = cell;
  }
  ASSERT_TRUE(beside);
  // Place belongs to the other fixture, so the monster is put together by hand here, with MakeFull
  // after its id and level.
  beside->monster = std::make_shared<Monster>();
  beside->monster->monsterId = "史莱姆";
  beside->monster->level = 1;
  beside->monster->MakeFull();

  Hero& hero = *Party().listHeros[heroIndex];
  // With full mp and no cooldown, the number of uses left is the one thing that can block the
  // button.
  hero.mp = hero.GetMpMax();
  aimed->leftCoolDown = 0;
  aimed->leftCastTimes = 0;
  Step();
  const auto& skills = hero.listSkills;
  const auto index = std::ranges::find(skills, aimed) - skills.begin();
  // Buttons stand in the order of the hero's skills, so the index in the list is also the child's
  // index.
  Object& button = Find("goHeroContainer").Child(heroIndex).FindDescendant("goSkillContainer")->Child(index);
  EXPECT_TRUE(button.FindDescendant("goBlock")->IsActive());
  Tap(button);
  EXPECT_FALSE(Battle().bSelectingTarget);

  // Where 0 means that no uses are left, -1 does not block the skill.
  aimed->leftCastTimes = -1;
  Step();
  EXPECT_FALSE(button.FindDescendant("goBlock")->IsActive());
  Tap(button);
  EXPECT_TRUE(Battle().bSelectingTarget);
  EXPECT_TRUE(button.FindDescendant("goSelected")->IsActive());
  EXPECT_TRUE(Find(CellPath(*beside)).FindChild("goSkillMask")->IsActive());
  // Compared for each cell, so a mask on a cell out of reach fails as surely as one missing from a
  // cell within it.
  for (const MapData::MapUnit& cell : Floor().mapData.listData) {
    EXPECT_EQ(Find(CellPath(cell)).FindChild("goSkillMask")->IsActive(), Battle().IsMasked(cell)) << CellPath(cell);
  }
}
