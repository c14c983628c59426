#include "app/game.h"

#include "engine/scene.h"
#include "engine/ui/label.h"
#include "engine/ui/node.h"
#include "platform/files.h"
#include "platform/resources.h"
#include "platform/typeface.h"
#include "tables/scene_names.h"
#include "town/game_main.h"
#include "town/test_scene.h"

namespace Game {
namespace {

Node Caption(const char* text) {
  return Node().With<Label>().Set<Label>([text](Label& label) { label.SetText(text); }).Centred();
}

void BuildBareOpening(Scene& scene) {
  Column({Caption(kTitle), Stack({Caption("开始")})
                               .Size(320, 96)
                               .Fill(Colors::kGrey, 16)
                               .OnClick("ClickStart", [] { Scene::Load(SceneName::kTown); })})
      .At(Anchor::kCentre)
      .Into(scene.Canvas());
}

}  // namespace

std::optional<std::string> InstallationFault() {
  if (const std::optional<std::string> font = Typeface::MissingFile()) {
    return "The font " + *font + " is missing. Install the package fonts-noto-cjk.";
  }
  if (!Files::Exists(Resources::Folder() + "/data")) {
    return "The game's assets are missing from " + Resources::Folder() + ". Start the game with ./run to build them.";
  }
  return std::nullopt;
}

void RegisterScenes() {
  Scene::Register(SceneName::kOpening, BuildBareOpening);
  Scene::Register(SceneName::kTown, GameMain::BuildScene);
  Scene::Register(SceneName::kTest, BuildTestScene);
}

}  // namespace Game
