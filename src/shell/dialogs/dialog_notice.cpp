/*
 * Opens the dialog or, when it is already open, just replaces its text.
 */
#include "shell/dialogs/dialog_notice.h"

#include "engine/ui/label.h"

void DialogNotice::Show(const std::string& text) {
  Dialog::Show(false);
  goText->SetText(text);
}
