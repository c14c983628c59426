/*
 * Passes messages on to the dialogs, and drops them while a dialog's `main` is empty.
 */
#include "shell/dialog_messenger.h"

#include "engine/scene.h"
#include "shell/dialogs/dialog_alert.h"
#include "shell/dialogs/dialog_gain.h"
#include "tables/scene_names.h"

void DialogMessenger::Alert(const std::string& text) {
  if (DialogAlert::main) DialogAlert::main->Show(text);
}

// Also false while an alert is open, since a second text would replace the first.
bool DialogMessenger::CanAlert() const { return DialogAlert::main && !DialogAlert::main->isShow; }

void DialogMessenger::ShowGain(const std::string& title, const DictInt& items) {
  // Show removes entries, so it works on a copy.
  if (DialogGain::main) DialogGain::main->Show(title, DictInt(items), 0);
}

void DialogMessenger::HideAllDialogs() { Dialog::HideAllDialogs(); }

bool DialogMessenger::IsTownActive() const { return Scene::ActiveName() == SceneName::kTown; }
