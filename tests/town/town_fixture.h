// The fixture of tests that play the town.
#pragma once

#include <gmock/gmock.h>

#include <string>

#include "economy/game_data.h"
#include "scene_support/scene_test.h"

class TownTest : public SceneTest {
 protected:
  // A new game, with the tutorial declined.
  void StartTown() {
    Start(SceneName::kTown);
    Tap("ClickNo");
    Settle();
  }

  // The same, taken to the middle of the campaign by the market's quick start.
  void StartLateTown() {
    StartTown();
    Tap("ClickUI:market");
    Tap("SuperInit");
    Tap("ClickYes");
    Tap("DialogMarket/Hide");
    Settle();
  }

  // Drops whatever was not saved: afterwards the game is what the save file holds.
  void Reload() {
    GameData::Load();
    Settle();
  }

  static GameData& Game() { return *GameData::main; }
};
