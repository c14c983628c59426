/*
 * Answers lookups from two stores: the loaded table, which also derives quality variants, and a
 * cache of curse instances made from a table record and the player's owned item. GetEquipmentData
 * tries the curse path first, so an unlocked curse item hides its table record, which
 * GetTableRecord still reaches. Load leaves the cache alone; SetNeedUpdate and DropCurseInstances
 * are what make its entries be built again.
 */
#include "tables/equipment_helper.h"

#include "platform/log.h"
#include "tables/enum_names.h"
#include "tables/equipment_formulas.h"
#include "tables/player_progress.h"
#include "tables/prop_helper.h"
#include "tables/table.h"

namespace EquipmentHelper {
namespace {

// Indexed by StoreType, so the order must follow the enumeration.
constexpr std::string_view kStoreTypeNames[] = {"武器", "护甲", "首饰", "杂货"};

Table<EquipmentData> dictData;
Dict<std::shared_ptr<EquipmentData>> dictCursed;  // Outlives the table's loads.

EquipmentData ReadRow(const TableRow& row) {
  EquipmentData item = MakeTableRecord(row);
  // Reading a row also appends to the list, which is why Load clears it first.
  if (item.rare == kCurseRarity) listCursedEquip.push_back(item.id);
  return item;
}

// Null unless the id is that of a curse item which the player has unlocked.
RecordPtr<EquipmentData> FindCurseInstance(std::string_view id) {
  const CurseEquip* owned = PlayerProgress::Current().FindCurseEquip(id);
  // Ownership is checked before the cache, so an instance is no longer given out once the player's
  // item is gone.
  if (!owned) return nullptr;
  if (const auto cached = ValueOr(dictCursed, id); cached && !cached->needUpdate) return cached;
  const RecordPtr<EquipmentData> base = GetTableRecord(id);
  if (!base || base->rare != kCurseRarity) return nullptr;
  // A stale instance is replaced, not changed, so whoever holds the old pointer keeps the old
  // numbers.
  return dictCursed[base->id] = std::make_shared<EquipmentData>(MakeCurseInstance(*base, *owned));
}

}  // namespace

std::vector<std::string> listCursedEquip;

void Load() {
  listCursedEquip.clear();
  dictData.Load("equipments.csv", "item", ReadRow, EmptyIds::skip);
}

RecordPtr<EquipmentData> GetEquipmentData(std::string_view id) {
  if (RecordPtr<EquipmentData> instance = FindCurseInstance(id)) return instance;
  return dictData.FindOrDerive(id, MakeQualityVariant);
}

RecordPtr<EquipmentData> GetTableRecord(std::string_view id) {
  // Derived variants join the table's dictionary, so ids with a level are turned away here.
  return Util::HasLevel(id) ? nullptr : dictData.Find(id);
}

void SetNeedUpdate(std::string_view cid) {
  if (const auto cached = ValueOr(dictCursed, cid)) cached->needUpdate = true;
}

void DropCurseInstances() { dictCursed.clear(); }

int GetRealValue(std::string_view value, std::string_view prop, int level, StoreType st) {
  return PropHelper::GetStat(GetStoreTypeName(st), value, prop, level);
}

std::string GetStoreTypeName(StoreType st) {
  std::string name = NameOfEnum(kStoreTypeNames, st);
  if (name.empty()) Log::Error("no store type {}", static_cast<int>(st));
  return name;
}

StoreType GetStoreTypeByName(std::string_view name) { return EnumByName(kStoreTypeNames, name, StoreType::weapon); }

std::vector<std::string> GetAllEquipmentId() { return dictData.PlainIds(); }

std::vector<std::string> GetAllDictDataKeys() { return dictData.Ids(); }

}  // namespace EquipmentHelper
