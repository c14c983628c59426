/*
 * Computes price and goods as saturating 64-bit products of the offer's amounts and the count, and
 * carries out the exchange. CanPay and Trade share the same Price, so what is checked is what is
 * taken. Money goes through its own calls on both sides, since it alone is wider than an int.
 */
#include "town/black_market/black_market_trade.h"

#include <limits>

#include "economy/game_data.h"
#include "economy/storage.h"
#include "tables/ids.h"
#include "tables/numbers.h"

namespace BlackMarketTrade {
namespace {

// Money is 64-bit; every other store counts in 32 bits, so it cannot hold a larger price.
bool Covers(const std::string& id, std::int64_t amount) {
  if (id == Res::kMoney) return GameData::main->money >= amount;
  return amount <= std::numeric_limits<int>::max() && GameHelper::CanTakeRes(id, static_cast<int>(amount));
}

}  // namespace

std::int64_t Price(const Offer& offer, int count) { return Saturating::Multiply64(offer.itemExNum, count); }

std::int64_t Goods(const Offer& offer, int count) { return Saturating::Multiply64(offer.itemNum, count); }

bool CanPay(const Offer& offer, int count) { return Covers(offer.itemExId, Price(offer, count)); }

bool Trade(const Offer& offer, int count) {
  if (!CanPay(offer, count)) return false;
  const std::int64_t price = Price(offer, count);
  if (offer.itemExId == Res::kMoney) {
    GameHelper::ChangeMoney(-price);
  } else {
    // The cast loses nothing: Covers has already turned down a price beyond the int range.
    GameHelper::TakeRes(offer.itemExId, static_cast<int>(price));
  }

  const std::int64_t goods = Goods(offer, count);
  if (offer.itemId == Res::kMoney) {
    GameHelper::ChangeMoney(goods);
  } else {
    GameHelper::StoreRes(offer.itemId, Saturating::ToInt(goods));
  }
  return true;
}

}  // namespace BlackMarketTrade
