// What the game and its expeditions keep from one test to the next, put back as a new process has it, for the
// fixtures of the tests that play on them (support/fresh_start.cpp puts back the platform's before every test). Each
// stands on the one before it; a fixture calls the highest that its tests touch.
#pragma once

#include "combat/scene_transfer.h"
#include "combat/stage.h"
#include "combat/team.h"
#include "economy/game_data.h"
#include "support/fresh_tables.h"

// No options and no game: the next GameData::Init starts a new one, with empty inventories and a new game clock.
inline void ForgetGame() {
  ForgetOptions();
  ForgetTables();
  GameData::main.reset();
}

// No party, floor or take of an expedition either.
inline void ForgetExpedition() {
  ForgetGame();
  Team::main.reset();
  Stage::currentStage.reset();
  SceneTransfer::listHerosInTeam.clear();
  SceneTransfer::stageId = 0;
  SceneTransfer::moneyTakeBack = 0;
  SceneTransfer::dictItemsTakeBack.clear();
  SceneTransfer::fameChange = 0;
}
