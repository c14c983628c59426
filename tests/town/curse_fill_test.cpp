/*
 * Forms a party for the endless stage in a late town, fills it with one tap on AllCurse, and
 * compares every hero card with the items expected. The expectation is built first, from the list
 * of curse items, and storage is copied before the party is formed so that it can be compared at
 * the end.
 */
#include <map>

#include "combat/hero.h"
#include "economy/curse_equipment.h"
#include "economy/game_data.h"
#include "playtest/screen.h"
#include "shell/widgets/hero_info_ctrl.h"
#include "tables/equipment_helper.h"
#include "tables/ids.h"
#include "tables/lang_helper.h"
#include "tables/major_helper.h"
#include "town/stages/stage_button.h"
#include "town/team/dialog_form_team.h"
#include "town/town_fixture.h"

namespace {

using FormState = DialogFormTeam::FormState;

// The best unlocked curse item of each type goes on every hired hero's slot of that type, and storage stays as it was.
TEST_F(TownTest, EveryPartyHeroGetsTheBestCurseItemOfEachOfItsSlots) {
  StartLateTown();
  Game().stageDone = 59;
  std::map<std::string, std::string> best;
  for (const std::string& id : EquipmentHelper::listCursedEquip) {
    GameHelper::UnlockCurseEquip(id);
    // try_emplace keeps the first id of a type and ignores later ones, so this relies on
    // listCursedEquip naming the best item of each type first.
    best.try_emplace(EquipmentHelper::GetEquipmentData(id)->equipmentType, id);
  }
  // A copy, taken after the unlocks, so the last check sees only what forming and filling the
  // party did.
  const auto stored = GameData::dictEquipment;

  Tap("ClickUI:stage");
  Tap("SwitchPage");
  Tap(*Screen::Named("DialogSelectStage/StageButton").at(0));  // The endless stage.
  Tap(*Screen::Named("DialogSelect/DialogSelectItem").at(0));
  // The guide may come up over the team dialog and is closed only if it did.
  if (TopDialog() == "DialogGuide") Tap("DialogGuide/Hide");
  Tap("DialogFormTeam/FormTeam");
  StepUntil([] { return DialogFormTeam::main->state() == FormState::choosing; });
  ASSERT_TRUE(Has("AllCurse"));
  std::vector<HeroInfoCtrl*> cards;
  for (Object* card : Screen::Named("DialogFormTeam/HeroInfoCtrl")) cards.push_back(card->Get<HeroInfoCtrl>());
  ASSERT_GE(cards.size(), 5u);
  // Hiring the first kPartySize cards lets the index alone tell hired heroes from the candidates
  // left out.
  for (int i = 0; i < DialogFormTeam::kPartySize; ++i) Tap(cards[i]->GetObject());

  Tap("AllCurse");
  for (int i = 0; i < static_cast<int>(cards.size()); ++i) {
    const Hero& hero = *cards[i]->hero;
    const auto& slots = hero.GetMajorData()->listEquipmentSlots;
    // Both lists bound the index, since a hero's items and its class's slots may differ in number.
    // Slots of a type without a curse item are not compared.
    for (std::size_t slot = 0; slot < hero.listEquipments.size() && slot < slots.size(); ++slot) {
      const bool cursed = GameData::dictCurseEquip.contains(hero.listEquipments[slot]);
      if (i >= DialogFormTeam::kPartySize) {
        EXPECT_FALSE(cursed) << "a candidate left out of the party";
      } else if (best.contains(slots[slot])) {
        EXPECT_EQ(hero.listEquipments[slot], best.at(slots[slot])) << slots[slot];
      }
    }
  }
  EXPECT_EQ(GameData::dictEquipment, stored);
}

}  // namespace
