// The fixture of tests that play the town.
#pragma once

#include <gmock/gmock.h>

#include <string>

#include "economy/game_data.h"
#include "playtest/screen.h"
#include "scene_support/scene_test.h"
#include "tables/lang_helper.h"
#include "town/stages/stage_button.h"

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

  // The entry of a stage in the open stage list.
  static Object& StageEntry(int stageId) {
    for (Object* entry : Screen::Named("DialogSelectStage/StageButton")) {
      if (entry->Get<StageButton>()->stageId == stageId) return *entry;
    }
    throw Driver::Failure("no entry for stage " + std::to_string(stageId));
  }

  // Opens the stage list and chooses an option of a stage's menu ("form_fight", ...), past the tutorial's page.
  void ChooseForStage(int stageId, const std::string& optionKey) {
    Tap("ClickUI:stage");
    Tap(StageEntry(stageId));
    TapText(LangHelper::GetString(optionKey));
    if (TopDialog() == "DialogGuide") Tap("DialogGuide/Hide");
  }

  static GameData& Game() { return *GameData::main; }
};
