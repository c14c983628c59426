// Tells the player what was received. It credits nothing.
#pragma once

#include "shell/dialogs/item_list_dialog.h"

class DialogGain : public DialogOf<DialogGain, ItemListDialog> {
 public:
  class IDialogGainHandler {
   public:
    virtual ~IDialogGainHandler() = default;

    // After the dialog has closed.
    virtual void OnOk() = 0;
  };

  Handle<IDialogGainHandler> cb;

  // Removes the money entries from `dict`, so store the gain first. The dictionary need not outlive the call.
  void Show(const std::string& text, DictInt& dict, int money, Handle<IDialogGainHandler> handler = nullptr);
  void Show(const std::string& text, DictInt&& dict, int money, Handle<IDialogGainHandler> handler = nullptr) {
    Show(text, dict, money, handler);
  }

  void OK();

  void Build() override;

 private:
  void ShowMoney(Label& label, int money) const override;
};
