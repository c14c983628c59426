/*
 * Works out the odds, duration and result of merging copies of a piece, and lists which stored
 * pieces have enough copies. The rules depend on rarity and on the level of the merge house;
 * nothing here changes the storage.
 */
#include "economy/merge.h"

#include <algorithm>

#include "economy/buildings.h"
#include "economy/equipment_list.h"
#include "economy/game_data.h"
#include "economy/storage.h"
#include "tables/ids.h"
#include "tables/numbers.h"
#include "tables/util.h"

namespace GameHelper {

int GetMergeCopies(int rare) { return rare == Rarity::kFine || rare == Rarity::kEpic ? 2 : 3; }

float GetMergeRate(int rare, int houseLevel) {
  // Rarity 2 gives 0.3 before the house bonus, and each further rarity 0.1 less.
  return static_cast<float>(5 - rare) * 0.1f + GetMergeRateAdd(houseLevel);
}

float GetMergeTime(int houseLevel) {
  const auto maxLevel = static_cast<float>(GetBuildingMaxLevel(Building::kMerge));
  // Falls evenly from 1 second at level 0 to 0.1 at the highest level.
  return std::max(0.1f, 1.0f - 0.9f * static_cast<float>(houseLevel) / maxLevel);
}

std::string GetNextQualityId(const std::string& id) {
  // A plain id counts as quality 0.
  if (!Util::HasLevel(id)) return id + "-1";
  const int step = Util::C2Int(Util::Piece(id, '-', 1));
  return Util::WithLevel(Util::BaseId(id), Saturating::Add(step, 1));
}

std::vector<std::string> GetMergeCandidates(EquipmentHelper::StoreType st) {
  EquipmentList candidates;
  for (const auto& [id, count] : GameData::dictEquipment) {
    if (count <= 0) continue;
    EquipmentPtr item = EquipmentHelper::GetEquipmentData(id);
    if (!item || item->rare > kMergeRarityMax || item->storeType != st) continue;
    if (count >= GetMergeCopies(item->rare)) candidates.push_back(std::move(item));
  }
  SortByLevelNeed(candidates);
  return IdsOf(candidates);
}

}  // namespace GameHelper
