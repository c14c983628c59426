// What a trade on the black market costs and gives, in 64 bits, so that a large count never passes for a small one.
#pragma once

#include <cstdint>

#include "tables/black_market_helper.h"

namespace BlackMarketTrade {

using Offer = BlackMarketHelper::BlackMarketData;

std::int64_t Price(const Offer& offer, int count);
std::int64_t Goods(const Offer& offer, int count);

// Whether storage covers the price of `count` trades.
bool CanPay(const Offer& offer, int count);

// Takes the price and then, only if it was taken, stores the goods within their cap. Saves nothing.
bool Trade(const Offer& offer, int count);

}  // namespace BlackMarketTrade
