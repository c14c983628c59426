/*
 * Takes a dialog from hidden to shown and back. Start hides it and adds it to the shared list;
 * Show takes a step of the input lock, lays the mask and refreshes the contents; Hide and
 * SilentHide both end in Close, which hands back the step and removes the mask. `isShow` guards
 * both directions, so repeated calls do not unbalance the lock.
 */
#include "shell/dialog.h"

#include <algorithm>

#include "engine/frame_time.h"
#include "engine/scene.h"
#include "engine/ui/node.h"
#include "shell/control_manager.h"
#include "shell/layout_helpers.h"
#include "shell/scene_controller.h"
#include "shell/theme/palette.h"
#include "tables/scene_names.h"
#include "tables/sound_helper.h"
#include "tables/sounds.h"

namespace {

constexpr Color kMaskColor{0, 0, 0, 0.5f};
constexpr float kFlyStartScale = 0.5f;
constexpr float kFlySecondsPerScale = 0.2f;

}  // namespace

void Dialog::Init() { listDialogs.clear(); }

bool Dialog::IsAllHide() {
  return std::ranges::none_of(listDialogs, [](const Handle<Dialog>& dialog) { return dialog && dialog->isShow; });
}

void Dialog::HideAllDialogs() {
  for (const Handle<Dialog>& dialog : listDialogs) {
    if (dialog) dialog->Hide();
  }
}

std::vector<Dialog*> Dialog::Shown() {
  std::vector<Dialog*> shown;
  for (const Handle<Dialog>& dialog : listDialogs) {
    if (dialog && dialog->isShow) shown.push_back(dialog.Get());
  }
  std::ranges::sort(shown, {}, [](const Dialog* dialog) { return dialog->GetObject().SiblingIndex(); });
  return shown;
}

void Dialog::SetUI() { StartSequence(GameHelper::UpdateLayout(&GetObject())); }

void Dialog::Start() {
  SetActive(false);
  listDialogs.emplace_back(this);
}

void Dialog::Update() {
  if (!fly_) return;
  // Growing from 0.5 to 1 at 0.2 seconds per unit of scale takes 0.1 seconds; the clamp then holds
  // it at full size.
  const float scale = std::min(1.0f, GetObject().scale.x + Time::Delta() / kFlySecondsPerScale);
  GetObject().scale = {scale, scale};
}

bool Dialog::Show(bool fly) {
  if (isShow) return false;
  isShow = true;
  fly_ = fly;
  ControlManager::Apply();
  SetActive(true);
  ShowMask();
  SetUI();
  if (fly) GetObject().scale = {kFlyStartScale, kFlyStartScale};
  SoundHelper::PlayAudio(Sound::kClick);
  return true;
}

void Dialog::Hide() {
  if (!isShow) return;
  Close();
  SoundHelper::PlayAudio(Sound::kClick);
}

void Dialog::SilentHide() {
  if (isShow) Close();
}

void Dialog::Close() {
  isShow = false;
  // The last step is left to the scene controller when one is live; otherwise, or while other
  // steps are held, it is released here.
  if (ControlManager::GetValue() == 1 && SceneController::live) {
    SceneController::live->DelayReleaseCtrl();
  } else {
    ControlManager::Release();
  }
  HideMask();
}

void Dialog::ShowMask() {
  // The town's status bar and tabs stay within reach.
  const float uncovered = Scene::ActiveName() == SceneName::kTown ? 2 * Metrics::kBarHeight : 0;
  mask_ = &Node().Size(kScreen.w, kScreen.h - uncovered).Fill(kMaskColor).CatchPointer().Into(*GetObject().Parent());
  // Comes after the mask is added, or the mask would cover the dialog and catch its taps.
  GetObject().SetAsLastSibling();
}

void Dialog::HideMask() {
  SetActive(false);
  if (mask_) mask_->Destroy();
  mask_ = nullptr;
}
