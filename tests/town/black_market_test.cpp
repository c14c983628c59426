/*
 * Trades at the black market, first by touch through its dialogs and then by calling
 * BlackMarketTrade directly for sums that the shipped offers cannot reach. The touch tests open
 * the market, pick the tile of an offer and choose a number, after which a confirmation makes the
 * trade. Balances are compared after success, after refusal and after a reload, so a refused trade
 * must leave both the payment and the goods as they were.
 */
#include <limits>

#include "economy/storage.h"
#include "tables/black_market_helper.h"
#include "tables/ids.h"
#include "tables/lang_helper.h"
#include "town/black_market/black_market_trade.h"
#include "town/black_market/dialog_black_market_item.h"
#include "town/town_fixture.h"

namespace {

// An offer of the shipped table: one small fame box for four tickets.
constexpr char kFameBoxOffer[] = "1";
constexpr int kFameBoxPrice = 4;

class BlackMarketTest : public TownTest {
 protected:
  void OpenBlackMarket() {
    Tap("ClickUI:market");
    Tap("OpenBlackMarket");
    ASSERT_EQ(TopDialog(), "DialogBlackMarket");
  }

  // Tiles are matched by offer id, not by position. The search expects a tile component on the
  // children of goContent and throws when no id fits.
  DialogBlackMarketItem& TileOf(std::string_view offerId) {
    for (const auto& child : Find("DialogBlackMarket/goContent").Children()) {
      auto* tile = child->Get<DialogBlackMarketItem>();
      if (tile->id == offerId) return *tile;
    }
    throw Failure("no tile of offer " + std::string(offerId));
  }

  // Chooses `count` trades of the selected offer, which the number dialog starts at one.
  void Trade(int count) {
    Tap("DialogBlackMarket/Buy");
    // For 12 trades 11 are still to be added: one tap of ten, then 11 % 10 = 1 tap of one. The
    // confirmation of the trade itself is left to the caller.
    for (int more = count - 1; more >= 10; more -= 10) Tap("ChangeNum:10");
    for (int more = (count - 1) % 10; more > 0; --more) Tap("ChangeNum:1");
    Tap("DialogSelectNumber/Confirm");
  }
};

TEST_F(BlackMarketTest, TradesTicketsForGoodsAfterAskingAndRefusesWhenShort) {
  StartTown();
  Game().moneyAdv = 50;
  OpenBlackMarket();
  EXPECT_FALSE(Has("DialogBlackMarket/Buy"));
  EXPECT_TRUE(Shows(LangHelper::GetString("wd_item_use_hint")));

  Tap(TileOf(kFameBoxOffer).GetObject());
  EXPECT_TRUE(TileOf(kFameBoxOffer).selected);
  Trade(12);
  EXPECT_EQ(TopDialog(), "DialogConfirm");
  // Choosing a number costs nothing yet; the 48 tickets go when the question is answered with yes.
  EXPECT_EQ(Game().moneyAdv, 50);
  Tap("ClickYes");
  EXPECT_EQ(TopDialog(), "DialogGain");
  EXPECT_EQ(Game().moneyAdv, 50 - 12 * kFameBoxPrice);
  EXPECT_EQ(GameHelper::GetResNum(Res::kSmallFameBox), 12);
  Tap("DialogGain/OK");

  // Two tickets are left, and one box costs four.
  Trade(1);
  EXPECT_TRUE(Shows(LangHelper::GetString("wd_not_enough_res")));
  Tap("DialogAlert/Hide");
  EXPECT_EQ(Game().moneyAdv, 2);
  EXPECT_EQ(GameHelper::GetResNum(Res::kSmallFameBox), 12);
  Reload();
  EXPECT_EQ(Game().moneyAdv, 2);
  EXPECT_EQ(GameHelper::GetResNum(Res::kSmallFameBox), 12);
}

TEST_F(BlackMarketTest, TheCurseMaterialsAreOfferedOnceTheirStageIsCleared) {
  StartTown();
  OpenBlackMarket();
  // The tile is looked up at each call. It exists from the start and is merely inactive, so a
  // missing tile is an error and not the locked state.
  const auto curseDust = [this] {
    for (const auto& offer : BlackMarketHelper::listData) {
      if (offer->itemId == Res::kCurseDust) return &TileOf(offer->id);
    }
    throw Failure("no offer of curse dust");
  };
  EXPECT_FALSE(curseDust()->IsActive());
  Game().b10001 = true;
  // The tile takes up the changed flag while the game runs, so a step is needed before looking
  // again.
  Step();
  EXPECT_TRUE(curseDust()->IsActive());
}

// No shipped offer is dear enough to pass 2^31 in two hundred trades, so these offers are made up.
TEST_F(BlackMarketTest, APriceBeyond32BitsIsNeverCoveredByLess) {
  StartTown();
  const BlackMarketTrade::Offer goldOffer{
      .id = "x", .itemId = Res::kSmallFameBox, .itemNum = 1, .itemExId = Res::kMoney, .itemExNum = 20'000'000};
  GameData::main->money = 3'000'000'000;
  // The price is 200 * 20,000,000 = 4,000,000,000. In a signed 32-bit number it would wrap to
  // -294,967,296, which the 3,000,000,000 at hand would seem to cover.
  EXPECT_FALSE(BlackMarketTrade::CanPay(goldOffer, 200));
  EXPECT_FALSE(BlackMarketTrade::Trade(goldOffer, 200));
  EXPECT_EQ(GameData::main->money, 3'000'000'000);
  EXPECT_EQ(GameHelper::GetResNum(Res::kSmallFameBox), 0);

  // Exactly the price is enough and leaves nothing.
  GameData::main->money = 4'000'000'000;
  EXPECT_TRUE(BlackMarketTrade::Trade(goldOffer, 200));
  EXPECT_EQ(GameData::main->money, 0);

  const BlackMarketTrade::Offer ticketOffer{
      .id = "y", .itemId = Res::kSmallFameBox, .itemNum = 1, .itemExId = Res::kTicket, .itemExNum = 20'000'000};
  // Even the largest number of tickets an int can hold is less than this price, so the trade must
  // be refused and not wrap around.
  GameData::main->moneyAdv = std::numeric_limits<int>::max();
  EXPECT_FALSE(BlackMarketTrade::Trade(ticketOffer, 200));
  EXPECT_EQ(GameData::main->moneyAdv, std::numeric_limits<int>::max());
}

}  // namespace
