#include "shell/dialogs/dialog_alert.h"

#include "economy/game_data.h"
#include "engine/ui/label.h"

void DialogAlert::Show(const std::string& text, Handle<IDialogAlertOK> cb, const std::string& id) {
  goText->SetText(text);
  if (!Dialog::Show(false)) return;
  cb_ = cb;
  id_ = id;
  game_ = GameData::generation;
}

void DialogAlert::Hide() {
  // Taken first, since the handler may hide all dialogs, this one among them.
  const Handle<IDialogAlertOK> cb = std::exchange(cb_, nullptr);
  const std::string id = std::exchange(id_, "");
  if (cb && game_ == GameData::generation) cb->OnOK(id);
  Dialog::Hide();
}
