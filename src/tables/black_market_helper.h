// The table of the black market's offers.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tables/record.h"

namespace BlackMarketHelper {

struct BlackMarketData {
  std::string id;
  std::string itemId;  // What the player gets.
  int itemNum = 1;
  std::string itemExId;  // What the player gives.
  int itemExNum = 0;
};

// In file order.
extern std::vector<RecordPtr<BlackMarketData>> listData;

void Load();
RecordPtr<BlackMarketData> GetBlackMarketDataById(std::string_view id);

}  // namespace BlackMarketHelper
