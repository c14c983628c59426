// The merge house's rule: several copies of a piece go in, and by chance one piece of the next quality comes out.
#pragma once

#include <string>
#include <vector>

#include "tables/equipment_helper.h"

namespace GameHelper {

// Pieces of a rarity above this are never merged.
inline constexpr int kMergeRarityMax = 4;

// The copies that one attempt takes, whatever its outcome.
int GetMergeCopies(int rare);

// Of one attempt, from 0 to 1, with the bonus of the merge house at that level.
float GetMergeRate(int rare, int houseLevel);

// Seconds that one attempt lasts at that level of the merge house.
float GetMergeTime(int houseLevel);

// "木剑" becomes "木剑-1", and "木剑-2" becomes "木剑-3".
std::string GetNextQualityId(const std::string& id);

// The stored pieces of a store type that can be merged now, the highest `levelNeed` first. Groceries never are.
std::vector<std::string> GetMergeCandidates(EquipmentHelper::StoreType st);

}  // namespace GameHelper
