// What the options keep from one test to the next, put back as a new process has it, for the fixtures of the tests that
// read them (support/fresh_start.cpp puts back the platform's before every test, and support/fresh_tables.h and
// support/fresh_game.h what the layers above keep).
#pragma once

#include "options/game_option.h"
#include "options/player_files.h"

// No options, nothing known of the keyring and no failed write of a player's file: the next GameOption::Init reads the
// file again.
inline void ForgetOptions() {
  GameOption::Reset();
  PlayerFiles::Reset();
}
