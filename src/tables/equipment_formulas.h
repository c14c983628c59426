// How an equipment record follows from its row, and the derived records from it.
#pragma once

#include <string_view>

#include "tables/equipment_helper.h"

class TableRow;
struct CurseEquip;

namespace EquipmentHelper {

// Throws TableError when the row disagrees with the stat table or the materials table.
EquipmentData MakeTableRecord(const TableRow& row);

EquipmentData MakeQualityVariant(const EquipmentData& base, std::string_view id, int step);
EquipmentData MakeCurseInstance(const EquipmentData& base, const CurseEquip& owned);

}  // namespace EquipmentHelper
