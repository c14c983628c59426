/*
 * Fills the scene with a scene controller and one centred button that loads the town.
 */
#include "town/test_scene.h"

#include "engine/scene.h"
#include "shell/scene_controller.h"
#include "shell/theme/theme.h"
#include "tables/scene_names.h"

void BuildTestScene(Scene& scene) {
  scene.Controllers().Instantiate<SceneController>();
  MainButton("ui_tab_town")
      .OnClick("Back", [] { Scene::Load(SceneName::kTown); })
      .At(Anchor::kCentre)
      .Into(scene.Canvas());
}
