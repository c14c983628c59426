// Rolls the contents of boxes and chests, and the drops of monsters. The caller decides where the loot goes.
#pragma once

#include <optional>
#include <string>

#include "tables/dict.h"

namespace LootHelper {

// A box of a stage of this level, opened on a floor or counted by a sweep.
DictInt GetBoxLoot(int levelInput, int boxRare, const std::string& stageId);

DictInt GetMonsterLoot(const std::string& monsterId, int level, const std::string& stageId, bool elite, bool boss);

// A chest item used from the storage; none for an id that is no chest.
std::optional<DictInt> GetChestUseLoot(const std::string& id, int rare);

// Whether the chest item gives equipment rather than resources.
bool IsEquipmentChest(const std::string& id);

}  // namespace LootHelper
