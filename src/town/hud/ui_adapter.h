// The player's money and tickets, for a panel in which they are spent.
#pragma once

#include "engine/component.h"

class Label;

class UIAdapter : public Widget {
 public:
  void Build() override;
  void Update() override;

 private:
  Handle<Label> goTextMoney;
  Handle<Label> goTextMoneyAdv;
};
