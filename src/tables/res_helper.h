// The materials table: every item that is not equipment.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tables/record.h"

namespace ResHelper {

struct ResData : LocalisedRecord {
  int price = 0;
  int rare = 0;
  int level = 0;
  std::string resType;
  std::string spriteId;
};

// Also drops the blueprints.
void Load();

// Adds a blueprint for each piece of equipment whose research needs one. Needs the equipment table.
void AutoMakeDrawing();

// Logs a miss; Has does not.
RecordPtr<ResData> GetResData(std::string_view id);
bool Has(std::string_view id);

std::vector<std::string> GetResIdByType(std::string_view resType);
std::vector<std::string> GetAllDictDataKeys();

}  // namespace ResHelper
