// The fixture of tests that play an expedition: a town, then a party sent from it as team forming would send one.
#pragma once

#include <gmock/gmock.h>

#include <string>

#include "combat/recruiting.h"
#include "combat/scene_transfer.h"
#include "combat/stage.h"
#include "combat/team.h"
#include "economy/game_data.h"
#include "engine/scene.h"
#include "expedition/battle_main.h"
#include "scene_support/scene_test.h"
#include "shell/control_manager.h"

class ExpeditionTest : public SceneTest {
 protected:
  // A new game with its tutorials declined, the campaign cleared up to `stageDone`.
  void StartTown(int stageDone = -1) {
    Start(SceneName::kTown);
    Tap("ClickNo");
    Settle();
    Game().stageDone = stageDone;
    GameData::SetFlag("show_battle_guide", 1);
  }

  // A tank, a healer, a melee and a ranged hero of the stage, and the scene that takes them; it ends with the floor
  // laid.
  void SendParty(int stageId, float fame = 0) {
    HeroList heroes = GameHelper::GenHeros(stageId, TeamType::kaihuang);
    heroes.resize(Team::kSize);
    SceneTransfer::listHerosInTeam = heroes;
    SceneTransfer::stageId = stageId;
    SceneTransfer::fameChange = fame;
    Game().inbattle = false;
    Game().battleData = {};
    GameData::Save();
    Scene::Load(SceneName::kExpedition);
    StepUntil([] { return Scene::ActiveName() == SceneName::kExpedition; });
    Step();
    Settle();
  }

  static BattleMain& Battle() { return *BattleMain::main; }
  static Stage& Floor() { return *Stage::currentStage; }
  static Team& Party() { return *Team::main; }
  static GameData& Game() { return *GameData::main; }

  static std::string CellPath(const MapData::MapUnit& cell) {
    return "cell:" + std::to_string(cell.x) + "," + std::to_string(cell.y);
  }
};
