// The shop: racks that sell equipment over time, and the hourly list of materials on offer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace GameHelper {

double GetShopSellValuePerSecond(int lv);
int GetShopSellRackNum(int lv);
int GetShopStoreRackNum(int lv);
int GetShopStackMax(int lv);

// The places in `listShopSell` of the racks in use, the selling ones first. A rack of an item that the tables lack
// stays in the list, but neither sells nor takes up room.
std::vector<int> GetShopRackIndices();

// Does nothing when storage lacks the items or no rack is free.
void ShopAddToSellList(const std::string& equipmentId, int num);

// `index` is a place in `listShopSell`.
void ShopRemoveFromSellList(int index);

void ShopAutoRunSellList(std::int64_t sec);
void AdjustShopSellList();
void ShopSellAddFame(const std::string& eid);
void AddSellLog(const std::string& eid);

inline constexpr int kBuyListLifetime = 3600;

// Draws a new buy list once the old one has outlived kBuyListLifetime.
void ShopRefreshBuyList();

// Draws it now.
void RefeshBuyList();
void AdjustShopBuyList();

// Does nothing unless the player can pay for all of `num`.
void ShopBuyResFromShop(const std::string& resId, int num);

}  // namespace GameHelper
