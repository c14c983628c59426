// What the gain and the ask-take dialogs share: a text over a row for each item, and a money line.
#pragma once

#include <string>

#include "engine/ui/node.h"
#include "shell/dialog.h"
#include "tables/dict.h"

class Label;
class ScrollView;

class ItemListDialog : public Dialog {
 public:
  void Update() override;

 protected:
  // Moves the money entries out of `dict` into the money line. False when the dialog was open already; it then
  // keeps its rows.
  bool Open(const std::string& text, DictInt& dict, int money, bool needCheck);

  // For Build.
  void Lay(Node buttons);

 private:
  virtual void ShowMoney(Label& label, int money) const = 0;

  Sequence AddRows(DictInt items, bool needCheck);

  Handle<Label> goTextInfo;
  Handle<ScrollView> goScroll;
  Handle<Object> goContent;
  Handle<Object> goMoney;
  Handle<Label> goTextMoney;
  int money_ = 0;
};
