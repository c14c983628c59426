/*
 * Reads the game's static state for the test tools and resets it between runs. The readers give an
 * empty optional when there is no game or battle to describe.
 */
#include "playtest/probe.h"

#include "combat/battle_data.h"
#include "economy/game_data.h"
#include "engine/scene.h"
#include "expedition/battle_main.h"
#include "options/game_option.h"
#include "shell/control_manager.h"
#include "shell/dialog.h"
#include "tables/scene_names.h"
#include "town/game_main.h"

namespace Probe {

int LockCount() { return ControlManager::GetValue(); }

std::vector<std::string> Dialogs() {
  std::vector<std::string> names;
  for (const Dialog* dialog : Dialog::Shown()) names.push_back(dialog->ClassName());
  return names;
}

std::optional<std::string> GameJson() {
  if (!GameData::main) return std::nullopt;
  return GameData::SaveText();
}

std::optional<std::string> BattleJson() {
  // The scene's existence is tested before its name is asked for, and BattleMain::main before it
  // is followed.
  if (!Scene::Exists() || Scene::ActiveName() != SceneName::kExpedition || !BattleMain::main) return std::nullopt;
  return BattleData::Capture(BattleMain::main->floorIndex, BattleMain::main->totalLeftEnemy).ToJson().Text();
}

// The driver calls this after destroying the engine, so no running scene loses its data midway.
void ForgetRun() {
  ControlManager::Clear();
  Dialog::Init();
  GameMain::firstStart = true;
  GameMain::noticeFetched = false;
  GameOption::main.reset();
  GameData::main.reset();
}

}  // namespace Probe
