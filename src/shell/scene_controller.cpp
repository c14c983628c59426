/*
 * Makes each new controller the live one with clean lock and dialog state, and keeps asking
 * whether a video is ready.
 */
#include "shell/scene_controller.h"

#include "engine/frame_time.h"
#include "platform/log.h"
#include "shell/control_manager.h"
#include "shell/dialog.h"
#include "shell/online/adv.h"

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

void SceneController::ForgetVideo() {
  advReady = false;
  timer = -1;
}

// Asks only while timer is below zero, so the initial -1 asks at once; a failed try then waits
// retrySeconds.
void SceneController::PollVideo(int retrySeconds) {
  if (advReady) return;
  if (timer >= 0) {
    timer -= Time::Delta();
    return;
  }
  advReady = ADV::IsReady();
  timer = advReady ? -1 : retrySeconds;
  if (!advReady) Log::Info("video is not ready waiting for another {} secs", retrySeconds);
}
