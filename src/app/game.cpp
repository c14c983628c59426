/*
 * Joins the scenes to the engine and answers for the whole game: InstallationFault is asked before
 * a window opens, RegisterScenes runs before the engine starts on its first scene, and Quit
 * follows the main loop.
 */
#include "app/game.h"

#include "engine/scene.h"
#include "expedition/battle_main.h"
#include "platform/files.h"
#include "platform/resources.h"
#include "platform/typeface.h"
#include "shell/online/video_card.h"
#include "shell/opening/open_main.h"
#include "shell/scene_controller.h"
#include "tables/scene_names.h"
#include "town/game_main.h"
#include "town/test_scene.h"

namespace Game {

std::optional<std::string> InstallationFault() {
  // The font is looked at first, so when both are missing only the font is told.
  if (const std::optional<std::string> font = Typeface::MissingFile()) {
    return "The font " + *font + " is missing. Install the package fonts-noto-cjk.";
  }
  if (!Files::Exists(Resources::Folder() + "/data")) {
    return "The game's assets are missing from " + Resources::Folder() + ". Start the game with ./run to build them.";
  }
  return std::nullopt;
}

void RegisterScenes() {
  InstallStandInAds();
  Scene::Register(SceneName::kOpening, OpenMain::BuildScene);
  Scene::Register(SceneName::kTown, GameMain::BuildScene);
  Scene::Register(SceneName::kExpedition, BattleMain::BuildScene);
  Scene::Register(SceneName::kTest, BuildTestScene);
}

void Quit() {
  // Without a live controller there is nothing to tell, and closing does nothing here.
  if (SceneController::live) SceneController::live->OnQuit();
}

}  // namespace Game
