// Lists of equipment records, from which the rules filter, sort and draw.
#pragma once

#include <string>
#include <vector>

#include "tables/equipment_helper.h"

using EquipmentPtr = RecordPtr<EquipmentHelper::EquipmentData>;
using EquipmentList = std::vector<EquipmentPtr>;

namespace Rarity {

inline constexpr int kCommon = 1;
inline constexpr int kGood = 2;
inline constexpr int kFine = 3;
inline constexpr int kEpic = 4;  // The highest that is invented or asked for.

}  // namespace Rarity

// Ids that the table lacks are passed over.
EquipmentList EquipmentRecordsOf(const std::vector<std::string>& ids);
std::vector<std::string> IdsOf(const EquipmentList& list);

// Highest `levelNeed` first; equals keep their order.
void SortByLevelNeed(EquipmentList& list);

inline bool IsGrocery(const EquipmentHelper::EquipmentData& item) {
  return item.storeType == EquipmentHelper::StoreType::grocery;
}

// A curse piece, or a quality of one. The player unlocks each once at the altar and storage never counts one, so no
// rule hands one out: no factory makes one and no candidate starts with one, even where the invented list names it.
bool IsCursePiece(const EquipmentHelper::EquipmentData& item);

// The id of the item so many quality steps up; the plain id for no step, and for groceries, which have no qualities.
std::string QualityId(const EquipmentHelper::EquipmentData& item, int steps);
