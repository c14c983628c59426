// Curse equipment: unlocking it, what enhancing and resetting it cost, and the words on offer.
#pragma once

#include <string>

#include "tables/dict.h"

namespace GameHelper {

DictInt GetCurseEquipUnlockRes(const std::string& eid);
DictInt GetCurseEquipUpgradeRes(const std::string& eid, int currentLevel);
DictInt GetCurseEquipDowngradeRes(const std::string& eid, int currentLevel);
int GetCurseEquipRepairTime(int brokenLevel);

void UnlockCurseEquip(const std::string& eid);

// A levelled word id for an item of slot type `eType` at enhance level `level`.
std::string GetRandomCurseBuff(int level, const std::string& eType);

}  // namespace GameHelper
