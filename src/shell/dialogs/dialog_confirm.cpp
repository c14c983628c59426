/*
 * Asks a question and calls the stored answer once the dialog has closed. The handler form of Show
 * wraps its handlers in callbacks, so both forms share one path.
 */
#include "shell/dialogs/dialog_confirm.h"

#include "engine/ui/label.h"

void DialogConfirm::Show(const std::string& text, Handle<IDialogConfirmYesHandler> cby, const std::string& callId,
                         Handle<IDialogConfirmNoHandler> cbn) {
  Show(
      text,
      [cby, callId] {
        // Tested at the click, since the handler may be gone by then.
        if (cby) cby->OnYes(callId);
      },
      [cbn, callId] {
        if (cbn) cbn->OnNo(callId);
      });
}

// A question asked while another is open replaces its text and both answers.
void DialogConfirm::Show(const std::string& text, std::function<void()> acby, std::function<void()> acbn) {
  goText->SetText(text);
  onYes_ = std::move(acby);
  onNo_ = std::move(acbn);
  Dialog::Show(false);
}

// The answers are called through copies, since one that asks again replaces them.

void DialogConfirm::ClickYes() {
  Hide();
  if (const auto answer = onYes_) answer();
}

void DialogConfirm::ClickNo() {
  Hide();
  if (const auto answer = onNo_) answer();
}
