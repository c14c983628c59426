/*
 * Moves goods in and out of what the player owns. Money, tickets and fame are members of
 * GameData::main, other resources lie in dictRes and equipment in dictEquipment; IsCovered and
 * ChangeCurrency choose the place by id. Taking checks the whole request before it changes
 * anything, and the single-item forms go through the dictionary forms to get the same check.
 * Storing needs no check, but resources are cut off at a cap that depends on building levels.
 */
#include "economy/storage.h"

#include <algorithm>

#include "economy/buildings.h"
#include "economy/equipment_list.h"
#include "economy/game_data.h"
#include "platform/log.h"
#include "tables/numbers.h"
#include "tables/res_helper.h"
#include "tables/util.h"

namespace GameHelper {
namespace {

constexpr int kOtherResMax = 10000;
// Amounts are doubles, so taking all of one can leave a tiny remnant; up to this size it counts as
// nothing.
constexpr double kNothingLeft = 1e-8;

// Must know the same currencies as ChangeCurrency. One added only there would be looked up in
// dictRes here and found missing.
bool IsCovered(const std::string& id, int amount) {
  const GameData& game = *GameData::main;
  if (id == Res::kMoney) return game.money >= amount;
  if (id == Res::kTicket) return game.moneyAdv >= amount;
  if (id == Res::kFame) return game.fame >= static_cast<float>(amount);
  return GetResNum(id) >= amount;
}

// False for an id that is no currency.
bool ChangeCurrency(const std::string& id, double amount) {
  if (id == Res::kMoney) {
    ChangeMoney(Saturating::ToInt64(amount));
  } else if (id == Res::kTicket) {
    GameData::main->moneyAdv = Saturating::Add(GameData::main->moneyAdv, Saturating::ToInt(amount));
  } else if (id == Res::kFame) {
    ChangeFame(static_cast<float>(amount));
  } else {
    return false;
  }
  return true;
}

void StoreOne(const std::string& id, double amount) {
  if (ChangeCurrency(id, amount)) return;
  const double cap = GetResMax(id);
  double& stored = GameData::dictRes[id];
  // What does not fit is lost: with a cap of 10500 and 10400 stored, adding 300 leaves 10500.
  // Stock already above the cap is brought down to it as well.
  stored = std::min(stored + amount, cap);
}

void TakeOne(const std::string& id, double amount) {
  if (ChangeCurrency(id, -amount)) return;
  double& stored = GameData::dictRes[id];
  stored -= amount;
  // Has to be the last step, as the erase ends the life of `stored`.
  if (stored <= kNothingLeft) GameData::dictRes.erase(id);
}

EquipmentList EquipmentInStorage() {
  EquipmentList held;
  for (const auto& [id, count] : GameData::dictEquipment) {
    // TakeEquipment leaves entries at 0, so being in the dictionary does not mean being held.
    if (count <= 0) continue;
    if (EquipmentPtr item = EquipmentHelper::GetEquipmentData(id)) held.push_back(std::move(item));
  }
  return held;
}

}  // namespace

int GetResNum(const std::string& id) { return Saturating::ToInt(ValueOr(GameData::dictRes, id)); }

int GetResMax(const std::string& resId) {
  // Inspiration has a limit of its own, to which the warehouse adds nothing.
  if (resId == Res::kInspiration) return GetInventIdeaMax(GetBuildingLevel(Building::kWorkshop));
  int cap = kOtherResMax;
  for (const Producer& producer : GetProducers()) {
    if (resId == producer.resId) cap = GetProducerMax(GetBuildingLevel(producer.buildingId));
  }
  return cap + GetHubStore(GetBuildingLevel(Building::kWarehouse));
}

bool IsBaseRes(const std::string& rid) { return Res::IsBaseMaterial(rid); }

// True for an empty dictionary. Ids are unique in it, so testing them one by one is enough.
bool CanTakeRes(const DictInt& dict) {
  return std::all_of(dict.begin(), dict.end(), [](const auto& entry) { return IsCovered(entry.first, entry.second); });
}

bool CanTakeRes(const std::string& rid, int num) { return IsCovered(rid, num); }

// All or nothing: when one entry is not covered, the request is logged and nothing is taken.
void TakeRes(const DictInt& dict) {
  if (!CanTakeRes(dict)) {
    Log::Error("cannot take res from storate :{}", Util::Dict2StringInt(dict));
    return;
  }
  for (const auto& [id, amount] : dict) {
    if (amount != 0) TakeOne(id, amount);
  }
}

void TakeRes(const std::string& resId, int num) { TakeRes(DictInt{{resId, num}}); }

void StoreRes(const DictInt& dict) {
  for (const auto& [id, amount] : dict) StoreOne(id, amount);
}

void StoreRes(const DictDouble& dict) {
  for (const auto& [id, amount] : dict) StoreOne(id, amount);
}

void StoreRes(const std::string& resId, int num) { StoreOne(resId, num); }

void ChangeMoney(std::int64_t amount) { GameData::main->money = Saturating::Add64(GameData::main->money, amount); }

// 100 before any stage is done, then 10 more for each: stageDone 10 gives 210.
float GetFameMax() { return static_cast<float>((GameData::main->stageDone + 1) * 10 + 100); }

// Fame above the maximum is cut back by any change, even a gain.
void ChangeFame(float value) {
  GameData::main->fame = std::max(0.0f, std::min(GameData::main->fame + value, GetFameMax()));
}

int GetEquipmentNum(const std::string& id) { return ValueOr(GameData::dictEquipment, id); }

bool CanTakeEquipment(const DictInt& dict) {
  return std::all_of(dict.begin(), dict.end(),
                     [](const auto& entry) { return CanTakeEquipment(entry.first, entry.second); });
}

bool CanTakeEquipment(const std::string& equipmentId, int num) {
  return num == 0 || GetEquipmentNum(equipmentId) >= num;
}

// All or nothing, as with TakeRes, but an item used up keeps its entry with a count of 0.
void TakeEquipment(const DictInt& dict) {
  if (!CanTakeEquipment(dict)) {
    Log::Error("can not take euipment :{}", Util::Dict2StringInt(dict));
    return;
  }
  for (const auto& [id, amount] : dict) {
    if (amount != 0) GameData::dictEquipment[id] = Saturating::Subtract(GetEquipmentNum(id), amount);
  }
}

void TakeEquipment(const std::string& equipmentId, int num) { TakeEquipment(DictInt{{equipmentId, num}}); }

void StoreEquipment(const DictInt& dict) {
  for (const auto& [id, amount] : dict) StoreEquipment(id, amount);
}

// No storage cap applies; the count just stops at the largest int.
void StoreEquipment(const std::string& equipmentId, int num) {
  int& count = GameData::dictEquipment[equipmentId];
  count = Saturating::Add(count, num);
}

int GetResTypeNumInStorage() {
  // A fraction below 1 does not count as held, nor does an id that the tables lack.
  const auto isHeld = [](const auto& entry) { return entry.second >= 1 && ResHelper::Has(entry.first); };
  return static_cast<int>(std::count_if(GameData::dictRes.begin(), GameData::dictRes.end(), isHeld));
}

int GetEquipmentTypeNumInStorage(const std::string& type) {
  const EquipmentList held = EquipmentInStorage();
  return static_cast<int>(std::count_if(held.begin(), held.end(), [&type](const EquipmentPtr& item) {
    // An empty `type` counts equipment of every type.
    return type.empty() || EquipmentHelper::GetStoreTypeName(item->storeType) == type;
  }));
}

// Ordinary equipment is sorted by levelReal, highest first, with ties left in their order. Curse
// equipment goes in front unsorted, in reverse order of its keys, so it has to be added after the
// sort. The slot filter comes last and covers both.
std::vector<std::string> GetAllEquipmentIdInStorageBySlot(const std::string& slotType) {
  EquipmentList list = EquipmentInStorage();
  std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->levelReal > b->levelReal; });
  const EquipmentList cursed = EquipmentRecordsOf(KeysOf(GameData::dictCurseEquip));
  list.insert(list.begin(), cursed.rbegin(), cursed.rend());
  std::erase_if(list, [&slotType](const EquipmentPtr& item) { return item->equipmentType != slotType; });
  return IdsOf(list);
}

}  // namespace GameHelper
