// Asks the player to pay a price in items and money. It takes nothing.
#pragma once

#include <functional>

#include "shell/dialogs/item_list_dialog.h"

class DialogAskTake : public DialogOf<DialogAskTake, ItemListDialog> {
 public:
  // Removes the money entries from `dict`. Yes is offered when the storage covers the rest, so `cb` checks the whole
  // price again before paying; it also closes the dialog.
  void Show(const std::string& text, DictInt& dict, int money, std::function<void(bool)> cb);
  void Show(const std::string& text, DictInt&& dict, int money, std::function<void(bool)> cb) {
    Show(text, dict, money, std::move(cb));
  }

  void Yes() { Answer(true); }
  void No() { Answer(false); }

  void Build() override;

 private:
  void Answer(bool yes) const;
  void ShowMoney(Label& label, int money) const override;

  Handle<Object> buttonYes;
  std::function<void(bool)> cb_;
};
