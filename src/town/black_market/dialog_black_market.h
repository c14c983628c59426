// The black market: rare goods for tickets, blueprint scraps or gold, traded up to two hundred at a time.
#pragma once

#include <string>

#include "shell/dialogs/dialog_confirm.h"
#include "town/black_market/dialog_black_market_item.h"

class Label;

class DialogBlackMarket : public DialogOf<DialogBlackMarket>,
                          public DialogBlackMarketItem::IDialogBlackMarketItemHandler,
                          public DialogConfirm::IDialogConfirmYesHandler {
 public:
  static constexpr int kMostTrades = 200;

  void Buy();

  void OnClick(const std::string& id) override;
  void OnYes(const std::string& callId) override;

  void Build() override;
  void Start() override;
  void Update() override;

 private:
  void AskTrade(int n);

  Handle<Object> goContent;
  Handle<Label> goSuipianNum;
  Handle<Label> goGoldNum;
  Handle<Label> goDianquanNum;
  Handle<Object> goButtonBuy;
  Handle<Label> goTextDesc;
  std::string selectedId;
  int tempNum = 0;
};
