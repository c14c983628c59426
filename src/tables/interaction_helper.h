// The table of things to use in a dungeon: traps, chests, springs and the like.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tables/record.h"

namespace InteractionHelper {

struct InteractionData : LocalisedRecord {
  std::string spriteIdBefore;
  std::string spriteIdAfter;
  bool interBefore = false;  // Answers a touch before its first use.
  bool interAfter = false;   // And after it.
};

void Load();

// Logs a miss.
RecordPtr<InteractionData> GetInteractionData(std::string_view id);
std::vector<std::string> GetAllDictDataKeys();

}  // namespace InteractionHelper
