// What the options and the tables keep from one test to the next, put back as a new process has it, for the fixtures
// of the tests that read them (support/fresh_start.cpp puts back the platform's before every test, and
// support/fresh_game.h what the game keeps).
#pragma once

#include "options/game_option.h"
#include "tables/equipment_helper.h"
#include "tables/stage_helper.h"

// No options, and nothing known of the keyring: the next GameOption::Init reads the file again.
inline void ForgetOptions() { GameOption::Reset(); }

// No instance of a curse piece made for a player's enhancement, and no endless floor.
inline void ForgetTables() {
  EquipmentHelper::DropCurseInstances();
  StageHelper::tempStageData.reset();
}
