/*
 * Converts between equipment ids and records, and orders or classifies the records, keeping the
 * given order except where it sorts.
 */
#include "economy/equipment_list.h"

#include <algorithm>

#include "tables/util.h"

EquipmentList EquipmentRecordsOf(const std::vector<std::string>& ids) {
  EquipmentList list;
  for (const std::string& id : ids) {
    if (EquipmentPtr item = EquipmentHelper::GetEquipmentData(id)) list.push_back(std::move(item));
  }
  return list;
}

std::vector<std::string> IdsOf(const EquipmentList& list) {
  std::vector<std::string> ids;
  ids.reserve(list.size());
  // The list must hold no null, which EquipmentRecordsOf ensures.
  for (const EquipmentPtr& item : list) ids.push_back(item->id);
  return ids;
}

void SortByLevelNeed(EquipmentList& list) {
  std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->levelNeed > b->levelNeed; });
}

bool IsCursePiece(const EquipmentHelper::EquipmentData& item) {
  // Rarity is read from the plain item's table record, so a quality variant is judged like its
  // base; an unknown base is no curse piece.
  const auto base = EquipmentHelper::GetTableRecord(Util::BaseId(item.id));
  return base && base->rare == EquipmentHelper::kCurseRarity;
}

std::string QualityId(const EquipmentHelper::EquipmentData& item, int steps) {
  return steps > 0 && !IsGrocery(item) ? Util::WithLevel(item.id, steps) : item.id;
}
