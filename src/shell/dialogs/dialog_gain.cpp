/*
 * Lists what was received. OK hides the dialog and then tells the handler; Hide alone does not
 * tell it.
 */
#include "shell/dialogs/dialog_gain.h"

#include "engine/ui/label.h"
#include "tables/util.h"

void DialogGain::Show(const std::string& text, DictInt& dict, int money, Handle<IDialogGainHandler> handler) {
  cb = handler;
  Open(text, dict, money, false);
}

void DialogGain::OK() {
  Hide();
  if (cb) cb->OnOk();
}

void DialogGain::ShowMoney(Label& label, int money) const { label.SetText(std::to_string(Util::MakeNumberG2(money))); }
