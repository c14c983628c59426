// The fixture of tests that hire a party: the stage list open, candidates on cards, items for their slots.
#pragma once

#include <string>
#include <vector>

#include "combat/hero.h"
#include "economy/game_data.h"
#include "economy/hiring.h"
#include "playtest/screen.h"
#include "shell/widgets/hero_info_ctrl.h"
#include "tables/equipment_helper.h"
#include "tables/ids.h"
#include "tables/lang_helper.h"
#include "town/team/dialog_form_team.h"
#include "town/town_fixture.h"

class TeamTest : public TownTest {
 protected:
  using MajorType = MajorHelper::MajorType;

  // A new game with the shop standing, so that the stage list opens.
  void StartEarlyTown() {
    StartTown();
    GameData::GetBuildingData(Building::kShop)->level = 1;
  }

  // The game as a killed one starts again: from the files alone.
  void Kill() {
    Restart();
    PassOpening();
  }

  void HireCandidates(int stageId) {
    ChooseForStage(stageId, "form_fight");
    Tap("DialogFormTeam/FormTeam");
    StepUntil([] { return DialogFormTeam::main->state() == DialogFormTeam::FormState::choosing; });
  }

  // Team forming for the endless stage of a late game, before the fee is paid; gives the fee.
  int OpenEndlessTeamForming() {
    StartLateTown();
    Game().stageInfinite = 5;
    Tap("ClickUI:stage");
    Tap("SwitchPage");
    Tap(StageEntry(StageId::kEndless));
    TapText(LangHelper::GetString("ui_fight_vorlax"));
    if (TopDialog() == "DialogGuide") Tap("DialogGuide/Hide");
    return GameHelper::GetFormTeamCost(StageId::kEndless, DialogFormTeam::TeamType::kaihuang);
  }

  std::vector<HeroInfoCtrl*> Cards() {
    std::vector<HeroInfoCtrl*> cards;
    for (Object* card : Screen::Named("DialogFormTeam/HeroInfoCtrl")) cards.push_back(card->Get<HeroInfoCtrl>());
    return cards;
  }

  // The first card of a role that is not in the party yet.
  HeroInfoCtrl& CardOf(MajorType role) {
    for (HeroInfoCtrl* card : Cards()) {
      if (!card->bSelected && card->hero->GetMajorData()->majorType == role) return *card;
    }
    throw Driver::Failure("no candidate of that role");
  }

  // An item for the slot that the hero may wear, other than the one worn: a better copy of it if need be.
  static std::string ItemFor(const Hero& hero, int slot) {
    for (const std::string& id : EquipmentHelper::GetAllEquipmentId()) {
      const auto item = EquipmentHelper::GetEquipmentData(id);
      if (item->equipmentType == hero.GetMajorData()->listEquipmentSlots.at(slot) && item->levelNeed <= hero.level &&
          item->levelNeed >= hero.level - 15) {
        return id != hero.listEquipments[slot] ? id : id + "-1";
      }
    }
    return "";
  }
};
