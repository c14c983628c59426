/*
 * Two short cuts that move a running game ahead by writing straight into its data, then have
 * GameData check it and save. SuperInit works once per game and lifts values to fixed minimums.
 * AddMoney has no such guard: it adds money and tickets on each call, and raises buildings as far
 * as their stage requirements allow.
 */
#include <algorithm>

#include "economy/buildings.h"
#include "economy/equipment_list.h"
#include "economy/game_data.h"
#include "economy/storage.h"
#include "economy/work_lines.h"
#include "tables/ids.h"
#include "tables/lang_helper.h"
#include "tables/util.h"
#include "town/game_main.h"

namespace {

constexpr int kHeadStartLineLevel = 8;
constexpr int kBestSampleRarity = Rarity::kEpic;

// type_identity_t keeps the second argument out of type deduction, so T comes from the field alone
// and a plain int literal fits a field of another numeric type.
template <class T>
void RaiseTo(T& value, std::type_identity_t<T> least) {
  value = std::max(value, least);
}

int HeadStartLevel(const std::string& building) {
  if (building == Building::kTheatre) return 10;
  if (building == Building::kInn) return 36;
  // Integer division: a maximum of 25 gives 12.
  return GameHelper::GetBuildingMaxLevel(building) / 2;
}

void Invent(const std::vector<std::string>& equipmentIds) {
  for (const std::string& id : equipmentIds) {
    // The test keeps an id from entering the list twice.
    if (!GameHelper::IsEquipmentInvented(id)) GameData::main->listEquipmentInvented.push_back(id);
  }
}

// One of each quality; groceries come in only one.
void StoreSamples(const std::string& equipmentId) {
  const auto equipment = EquipmentHelper::GetEquipmentData(equipmentId);
  if (!equipment || equipment->rare > kBestSampleRarity) return;
  GameHelper::StoreEquipment(equipmentId, 1);
  // Quality and rarity together stop at epic: a piece two rarities below it gets qualities 1 and
  // 2, an epic one just the plain copy stored above.
  for (int quality = 1; quality <= kBestSampleRarity - equipment->rare; ++quality) {
    const std::string variant = Util::WithLevel(equipmentId, quality);
    if (equipment->storeType == EquipmentHelper::StoreType::grocery) {
      // Removes any entry stored under a quality variant's id, since groceries have just the plain
      // one.
      GameData::dictEquipment.erase(variant);
    } else {
      GameHelper::StoreEquipment(variant, 1);
    }
  }
}

}  // namespace

void GameMain::AskSuperInit() {
  DialogConfirm::main->Show(LangHelper::GetString("ui_quick_start_ask"), Weak([this] { SuperInit(); }));
}

// Only ever raises, so that a game that is further on loses nothing.
void GameMain::SuperInit() {
  GameData& game = *GameData::main;
  // Sets the flag and reads its old value in one step, so a second call leaves before changing
  // anything.
  if (std::exchange(game.superInit, true)) return;
  RaiseTo(game.money, 20'000'000);
  RaiseTo(game.moneyAdv, 3500);
  for (const auto& [id, building] : GameData::dictBuildingData) RaiseTo(building->level, HeadStartLevel(id));
  RaiseTo(game.stageDone, 38);
  RaiseTo(game.stageInfinite, 35);
  // Curse pieces too: invented, they are still unlocked only at the altar, and nothing hands one out.
  Invent(EquipmentHelper::GetAllEquipmentId());
  GameHelper::StoreRes(Res::kBlueprintFragment, 2000);
  GameData::CheckAll();
  for (const EquipmentHelper::StoreType store : EquipmentHelper::kStoreTypes) {
    // Lines above level 8 keep their level.
    for (const auto& line : *GameHelper::GetListWorkLinesByStoreType(store)) RaiseTo(line->level, kHeadStartLineLevel);
  }
  Save();
}

void GameMain::AddMoney() {
  GameData& game = *GameData::main;
  // Has to come before the building loop, which compares it with the stage that each upgrade
  // needs.
  game.stageDone = StageId::kLastMain;
  GameHelper::ChangeMoney(1'000'000);
  GameHelper::StoreRes(Res::kTicket, 1000);
  game.fame = GameHelper::GetFameMax();
  for (const auto& [id, building] : GameData::dictBuildingData) {
    // Climbs one level at a time because the needed stage is asked anew for each level; it stops
    // at the maximum or at the first upgrade that needs a later stage.
    while (building->level < GameHelper::GetBuildingMaxLevel(id) &&
           game.stageDone >= GameHelper::GetBuildingUpgradeNeedStage(id, building->level)) {
      ++building->level;
    }
  }
  Invent(GameHelper::GetAvailableInvent());
  // Goes through everything invented so far, not just what the line above added, so repeated calls
  // store further samples.
  for (const std::string& id : game.listEquipmentInvented) StoreSamples(id);
  GameData::CheckAll();
  Save();
}
