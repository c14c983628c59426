// What the tables keep from one test to the next, put back as a new process has it, for the fixtures of the tests that
// read them (support/fresh_options.h puts back what the options keep).
#pragma once

#include "support/fresh_options.h"
#include "tables/equipment_helper.h"
#include "tables/stage_helper.h"

// No instance of a curse piece made for a player's enhancement, and no endless floor.
inline void ForgetTables() {
  EquipmentHelper::DropCurseInstances();
  StageHelper::tempStageData.reset();
}
