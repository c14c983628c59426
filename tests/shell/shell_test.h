// A scene with nothing in it but the common dialogs, on the shipped tables and a new game.
#pragma once

#include <array>
#include <functional>

#include "economy/game_data.h"
#include "engine/ui/label.h"
#include "options/game_option.h"
#include "scene_support/scene_test.h"
#include "shell/common_dialogs.h"
#include "shell/scene_controller.h"
#include "tables/lang_helper.h"
#include "tables/tables.h"

class ShellTest : public SceneTest {
 public:
  ShellTest() {
    Scene::Register("Shell", [](Scene& scene) {
      scene.Controllers().Instantiate<SceneController>();
      Tables::LoadAll();
      GameData::Init();
      AddCommonDialogs(scene);
    });
    Start("Shell");
  }

  // The two ways another game is made current under what the old one began: a load (a cloud restore) and a new game
  // (a delete). Each test saves first, so that the load has a file to read.
  static std::array<std::function<void()>, 2> GameReplacements() {
    return {[] { GameData::Load(); },
            [] {
              GameData::main = nullptr;
              GameData::Init();
            }};
  }

  static std::string Text(std::string_view key) { return LangHelper::GetString(key); }

  Color ColorOf(std::string_view labelPath) const { return Find(labelPath).Get<Label>()->color; }

  // What the alert says once it has opened; it is then closed.
  std::string TakeAlert() {
    StepUntil([this] { return TopDialog() == "DialogAlert"; });
    std::string text = TextOf("DialogAlert/goText");
    Tap("DialogAlert/Hide");
    return text;
  }
};
