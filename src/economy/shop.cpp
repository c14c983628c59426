/*
 * Runs both sides of the shop on the lists in GameData::main. Equipment moves from storage to a
 * rack in listShopSell, where ShopAutoRunSellList wears down its timer; Settle then turns each
 * finished timer into money, fame and a log entry and clears racks that run empty. Materials go
 * the other way: RefeshBuyList draws listShopBuy from tiers of rarity, and ShopBuyResFromShop
 * takes money and puts the goods into storage. The order of listShopSell matters, because only the
 * first racks sell.
 */
#include "economy/shop.h"

#include <algorithm>
#include <span>

#include "economy/buildings.h"
#include "economy/chance.h"
#include "economy/equipment_list.h"
#include "economy/game_data.h"
#include "economy/stage_rules.h"
#include "economy/storage.h"
#include "tables/numbers.h"
#include "tables/res_helper.h"

namespace GameHelper {
namespace {

using EquipmentHelper::GetEquipmentData;

// A timer below this counts as finished, so that the remnants of rounding after many subtractions
// do not hold back a sale.
constexpr double kSoldBelow = 0.0001;

// A rack with its item's record, which a long run of sales then need not look up again.
struct Rack {
  // Shared with listShopSell, so a change made here is a change to the game.
  std::shared_ptr<ItemInShopInfo> stock;
  EquipmentPtr item;
};

// Keeps the order of the list, which decides the racks that sell.
std::vector<Rack> RacksInUse() {
  std::vector<Rack> racks;
  for (const auto& stock : GameData::main->listShopSell) {
    if (EquipmentPtr item = GetEquipmentData(stock->id)) racks.push_back({stock, std::move(item)});
  }
  return racks;
}

// With stageDone at 10, an item of level 8 is 4 behind and gives 0.6 fame, and one of level 15
// gives 1.3. From 10 behind on, a sale gives nothing.
void AddSaleFame(const EquipmentHelper::EquipmentData& item) {
  const int levelsBehind = GameData::main->stageDone - item.levelNeed + 2;
  ChangeFame(1 - 0.1f * static_cast<float>(std::min(levelsBehind, 10)));
}

void SellOne(const Rack& rack) {
  // The next item starts with its full time. No surplus is lost, since ShopAutoRunSellList never
  // steps past the nearest sale.
  rack.stock->leftSellTimeEach = rack.item->sellTime;
  --rack.stock->num;
  AddSellLog(rack.stock->id);
  ChangeMoney(rack.item->price);
  AddSaleFame(*rack.item);
}

// Repeats until a pass sells nothing, because an item with next to no sell time is due again at
// once. Each sale lowers `num`, so the passes come to an end.
void Settle(std::vector<Rack>& racks) {
  for (bool sold = true; sold;) {
    sold = false;
    // Runs backwards so that removing a rack does not shift those still to be visited.
    for (auto index = std::ssize(racks) - 1; index >= 0; --index) {
      const Rack& rack = racks[index];
      if (rack.stock->leftSellTimeEach < kSoldBelow) {
        SellOne(rack);
        sold = true;
      }
      if (rack.stock->num > 0) continue;
      // Removes by pointer, so another rack of the same item stays. This must precede the next
      // line, which destroys what `rack` refers to.
      std::erase(GameData::main->listShopSell, rack.stock);
      racks.erase(racks.begin() + index);
    }
  }
}

// The materials of one rarity that the buy list may draw, and the chance that a pick tries them.
struct OfferTier {
  int rare;
  float chance;
  std::vector<std::string> ids;
};

// Rarest first.
std::vector<OfferTier> OfferTiers() {
  std::vector<OfferTier> tiers = {
      {Rarity::kEpic, 0.001f}, {Rarity::kFine, 0.03f}, {Rarity::kGood, 0.3f}, {Rarity::kCommon, 1}};
  const int levelLimit = std::max(GetCurrentStageMonsterLevel(), 1);
  for (const std::string& id : ResHelper::GetResIdByType(ResType::kMaterial)) {
    if (IsBaseRes(id) || id == Res::kBlueprintFragment || id == Res::kInspiration) continue;
    const auto material = ResHelper::GetResData(id);
    for (OfferTier& tier : tiers) {
      if (material->rare == tier.rare && material->level <= levelLimit) tier.ids.push_back(id);
    }
  }
  return tiers;
}

const std::string* PickOffer(const std::vector<OfferTier>& tiers) {
  for (const OfferTier& tier : tiers) {
    const bool tried = tier.rare == Rarity::kCommon || Chance::Roll() < tier.chance;
    if (tried && !tier.ids.empty()) return &Chance::Pick(tier.ids);
  }
  return nullptr;
}

}  // namespace

double GetShopSellValuePerSecond(int lv) { return 0.9 + 0.4 * lv; }

// Whole-number division adds a rack every four levels: 2 at level 1, 3 at level 5, and the full 6
// from level 17.
int GetShopSellRackNum(int lv) { return std::min(6, (lv + 3) / 4 + 1); }

int GetShopStoreRackNum(int lv) { return std::min(18, lv + 4); }

int GetShopStackMax(int lv) { return 5 + 2 * lv / 3; }

std::vector<int> GetShopRackIndices() {
  const auto& racks = GameData::main->listShopSell;
  std::vector<int> indices;
  for (int index = 0; index < std::ssize(racks); ++index) {
    if (GetEquipmentData(racks[index]->id)) indices.push_back(index);
  }
  return indices;
}

// All checks come before TakeEquipment, so a refusal leaves storage untouched. The new rack goes
// to the end and may have to wait for a selling place.
void ShopAddToSellList(const std::string& equipmentId, int num) {
  const EquipmentPtr item = GetEquipmentData(equipmentId);
  if (!item || num <= 0 || !CanTakeEquipment(equipmentId, num)) return;
  const int lv = GetBuildingLevel(Building::kShop);
  if (std::ssize(GetShopRackIndices()) >= GetShopSellRackNum(lv) + GetShopStoreRackNum(lv)) return;

  TakeEquipment(equipmentId, num);
  const ItemInShopInfo rack{.id = equipmentId, .num = num, .leftSellTimeEach = static_cast<double>(item->sellTime)};
  GameData::main->listShopSell.push_back(std::make_shared<ItemInShopInfo>(rack));
}

void ShopRemoveFromSellList(int index) {
  auto& racks = GameData::main->listShopSell;
  if (index < 0 || index >= std::ssize(racks)) return;
  // The unsold items go back first, as the erase destroys the record that they are read from.
  StoreEquipment(racks[index]->id, racks[index]->num);
  racks.erase(racks.begin() + index);
}

// Steps from one sale to the next, so a long absence costs no more than the items it sells.
void ShopAutoRunSellList(std::int64_t sec) {
  const int lv = GetBuildingLevel(Building::kShop);
  const double speed = GetShopSellValuePerSecond(lv);
  std::vector<Rack> racks = RacksInUse();
  auto seconds = static_cast<double>(sec);
  while (seconds > 0 && !racks.empty()) {
    // Taken anew on each round, because Settle may have removed racks, which moves waiting ones up
    // into selling places.
    const auto selling = std::span(racks).first(std::min<std::size_t>(racks.size(), GetShopSellRackNum(lv)));
    double toNextSale = selling.front().stock->leftSellTimeEach;
    for (const Rack& rack : selling) toNextSale = std::min(toNextSale, rack.stock->leftSellTimeEach);

    // At level 1 the speed is 1.3 points a second. With timers of 13 and 26 and 30 seconds to go,
    // there are 39 points; the step is 13, the first rack sells, and 10 seconds are used up.
    const double points = speed * seconds;
    for (const Rack& rack : selling) rack.stock->leftSellTimeEach -= std::min(points, toNextSale);
    Settle(racks);
    // Set to exactly 0 once the points are spent, so that rounding cannot leave a sliver of time
    // to go round again.
    seconds = points <= toNextSale ? 0 : seconds - toNextSale / speed;
  }
}

// Sells what is already due and clears empty racks without letting time pass.
void AdjustShopSellList() {
  std::vector<Rack> racks = RacksInUse();
  Settle(racks);
}

void ShopSellAddFame(const std::string& eid) {
  if (const EquipmentPtr item = GetEquipmentData(eid)) AddSaleFame(*item);
}

void AddSellLog(const std::string& eid) {
  int& sold = GameData::dictSellLog[eid];
  sold = Saturating::Add(sold, 1);
}

void ShopRefreshBuyList() {
  if (GameData::main->time - GameData::main->lastRefreshBuyListTime > kBuyListLifetime) RefeshBuyList();
}

void RefeshBuyList() {
  GameData& game = *GameData::main;
  const std::vector<OfferTier> tiers = OfferTiers();
  DictInt picked;
  // Still positive before any stage is done: stageDone -1 gives 5 picks, and 10 gives 93. Picks of
  // the same material add up to one line.
  for (int picks = game.stageDone * 8 + 13; picks > 0; --picks) {
    if (const std::string* id = PickOffer(tiers)) ++picked[*id];
  }

  game.lastRefreshBuyListTime = Saturating::ToInt(game.time);
  game.listShopBuy.clear();
  for (const auto& [id, num] : picked) {
    game.listShopBuy.push_back(
        std::make_shared<ItemInShopInfo>(ItemInShopInfo{.id = id, .num = num, .isEquipment = false}));
  }
}

void AdjustShopBuyList() {
  std::erase_if(GameData::main->listShopBuy, [](const auto& line) { return line->num <= 0; });
}

// The player must be able to pay for all of `num`, but pays only for what is on offer: at price 5,
// asking for 10 takes 50 in hand, yet with 6 on the list only 30 is spent.
void ShopBuyResFromShop(const std::string& resId, int num) {
  const auto material = ResHelper::GetResData(resId);
  if (!material) return;
  // Held in 64 bits so that the product with `num` does not overflow.
  const std::int64_t price = material->price;
  if (GameData::main->money < price * num) return;

  for (const auto& line : GameData::main->listShopBuy) {
    if (num <= 0) break;
    if (line->id != resId) continue;
    const int bought = std::min(num, line->num);
    ChangeMoney(-price * bought);
    line->num -= bought;
    StoreRes(resId, bought);
    num -= bought;
  }
  AdjustShopBuyList();
}

}  // namespace GameHelper
