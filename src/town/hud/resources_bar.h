// The status bar: money, tickets and the six base materials, of which a full one is marked.
#pragma once

#include "engine/component.h"

class Label;

class ResourcesBar : public Widget {
 public:
  void Build() override;
  void Update() override;

 private:
  Handle<Label> goMoney;
  Handle<Label> goJinshu;
  Handle<Label> goMucai;
  Handle<Label> goBuliao;
  Handle<Label> goPige;
  Handle<Label> goYaocai;
  Handle<Label> goShiwu;
  Handle<Label> goMoneyAdv;
};
