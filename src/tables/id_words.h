// The lang keys under which the player reads ids that stay Chinese in the tables: item categories, slot types and
// skill targets.
#pragma once

#include <span>
#include <string_view>

#include "tables/equipment_helper.h"
#include "tables/skill_helper.h"

namespace IdWords {

struct SlotWord {
  std::string_view slot;  // An `equipmentType`, and a class's slot.
  std::string_view key;
};

// Every slot type that an item or a class names.
std::span<const SlotWord> SlotWords();

// Each gives "" for a value that has no word.
std::string_view CategoryKey(EquipmentHelper::StoreType st);
std::string_view SlotKey(std::string_view slot);
std::string_view TargetKey(SkillHelper::SkillTarget target);

}  // namespace IdWords
