/*
 * Shows the offers as tiles and leads the player from a tap to a finished trade. OnClick stores
 * the chosen offer's id, and Update rebuilds the whole view from it and from the game data. Buy
 * asks for a number, AskTrade checks the price and asks for consent, and OnYes trades and saves.
 * Between these steps only selectedId and tempNum are kept, so each step looks the offer up again
 * and stops if it is gone.
 */
#include "town/black_market/dialog_black_market.h"

#include "economy/game_data.h"
#include "economy/storage.h"
#include "engine/ui/label.h"
#include "shell/dialogs/dialog_alert.h"
#include "shell/dialogs/dialog_gain.h"
#include "shell/dialogs/dialog_select_number.h"
#include "tables/ids.h"
#include "tables/lang_helper.h"
#include "tables/numbers.h"
#include "tables/res_helper.h"
#include "tables/util.h"
#include "town/black_market/black_market_trade.h"

namespace {

// The curse materials are offered only once the special stage that they belong to has been cleared.
struct CurseOffer {
  const char* itemId;
  bool GameData::*cleared;
};

constexpr CurseOffer kCurseOffers[] = {
    {Res::kCurseDust, &GameData::b10001},
    {Res::kCursedBlood, &GameData::b10002},
    {Res::kCursedRelic, &GameData::b10003},
};

// Falls back to the bare id, so that a resource missing from the tables still gets a readable name
// in the question.
std::string NameOf(const std::string& resId) {
  const auto material = ResHelper::GetResData(resId);
  return material ? material->name() : resId;
}

}  // namespace

void DialogBlackMarket::Start() {
  DialogOf::Start();
  Update();
}

void DialogBlackMarket::Update() {
  Dialog::Update();
  const GameData& game = *GameData::main;
  goSuipianNum->SetText(Util::FormatNumber(GameHelper::GetResNum(Res::kBlueprintFragment)));
  goGoldNum->SetText(Util::FormatNumber(game.money));
  goDianquanNum->SetText(Util::FormatNumber(game.moneyAdv));

  const auto& offers = BlackMarketHelper::listData;
  // Tiles are rebuilt only when their number differs from the offers. Otherwise they are reused,
  // and the loop below refills their fields by position.
  if (goContent->ChildCount() != std::ssize(offers)) {
    goContent->DestroyChildren();
    while (goContent->ChildCount() < std::ssize(offers)) goContent->Instantiate<DialogBlackMarketItem>();
  }
  const auto selected = selectedId.empty() ? nullptr : BlackMarketHelper::GetBlackMarketDataById(selectedId);
  for (int i = 0; i < std::ssize(offers); ++i) {
    const BlackMarketHelper::BlackMarketData& offer = *offers[i];
    DialogBlackMarketItem& tile = *goContent->Child(i).Get<DialogBlackMarketItem>();
    tile.id = offer.id;
    tile.itemId = offer.itemId;
    tile.exchangeId = offer.itemExId;
    tile.num = offer.itemExNum;
    tile.cb = this;
    tile.selected = selected && tile.itemId == selected->itemId;
    for (const CurseOffer& curse : kCurseOffers) {
      // An offer outside the curse table is left as it is; a curse tile is shown or hidden at each
      // update, so it appears once its flag is set.
      if (offer.itemId == curse.itemId) tile.SetActive(game.*curse.cleared);
    }
  }

  goButtonBuy->SetActive(!selectedId.empty());
  if (selected) {
    const auto item = ResHelper::GetResData(selected->itemId);
    goTextDesc->SetText(item ? item->name() + " " + item->desc() : selected->itemId);
  } else {
    goTextDesc->SetText(LangHelper::GetString("wd_item_use_hint"));
  }
}

void DialogBlackMarket::OnClick(const std::string& id) { selectedId = id; }

void DialogBlackMarket::Buy() {
  if (selectedId.empty() || !BlackMarketHelper::GetBlackMarketDataById(selectedId)) return;
  DialogSelectNumber::main->Show(1, kMostTrades, Weak([this](int n) { AskTrade(n); }), -1, true);
}

void DialogBlackMarket::AskTrade(int n) {
  // Kept for OnYes, which receives only a call id. With a price of 500 and n of 3, the question
  // names 1500, and OnYes trades 3 as well.
  tempNum = n;
  const auto offer = BlackMarketHelper::GetBlackMarketDataById(selectedId);
  if (!offer) return;
  if (!BlackMarketTrade::CanPay(*offer, n)) {
    DialogAlert::main->Show(LangHelper::GetString("wd_not_enough_res"));
    return;
  }
  const std::string unit = LangHelper::GetString("wd_exchange_unit");
  DialogConfirm::main->Show(LangHelper::GetString("wd_exchange_ask") +
                                Util::FormatNumber(BlackMarketTrade::Price(*offer, n)) + unit +
                                NameOf(offer->itemExId) + LangHelper::GetString("wd_exchange") +
                                std::to_string(BlackMarketTrade::Goods(*offer, n)) + unit + NameOf(offer->itemId) +
                                LangHelper::GetString("wd_?"),
                            this, "");
}

void DialogBlackMarket::OnYes(const std::string&) {
  const auto offer = BlackMarketHelper::GetBlackMarketDataById(selectedId);
  if (!offer) return;
  // Trade checks the price again, because the stock may have changed while the question was open.
  // A refusal returns before the gain dialog and the save.
  if (!BlackMarketTrade::Trade(*offer, tempNum)) {
    DialogAlert::main->Show(LangHelper::GetString("wd_not_enough_res"));
    return;
  }
  DialogGain::main->Show(LangHelper::GetString("buy"),
                         DictInt{{offer->itemId, Saturating::ToInt(BlackMarketTrade::Goods(*offer, tempNum))}}, 0);
  // Trade itself saves nothing, so the payment and the goods reach the save together here.
  GameData::Save();
}
