#include "shell/scene_controller.h"

#include "shell/control_manager.h"
#include "shell/dialog.h"

SceneController::SceneController() {
  live = this;
  ControlManager::Clear();
  Dialog::Init();
}

void SceneController::DelayReleaseCtrl() { StartSequence(DelayRelease()); }

Sequence SceneController::DelayRelease() {
  co_await NextFrame();
  ControlManager::Release();
}
