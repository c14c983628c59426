/*
 * Checks both sides of the shop: racks on which the player's equipment is sold over time, and a
 * list of materials on offer that is redrawn by the hour. Equipment leaves the store when it goes
 * on a rack and returns when the rack is cleared; sales bring money, fame and an entry in the sell
 * log. The purchase tests put their offers into the list directly, without the random draw.
 */
#include "economy/shop.h"

#include "economy/storage.h"
#include "economy/town_fixture.h"
#include "support/scripted_random.h"
#include "tables/tables.h"

namespace {

using namespace GameHelper;

class Shop : public TownTest {
 protected:
  static void Offer(const std::string& id, int num) {
    Game().listShopBuy.push_back(std::make_shared<ItemInShopInfo>(ItemInShopInfo{.id = id, .num = num}));
  }

  static DictInt Offers() {
    DictInt offers;
    // Lines with the same id fall together here, and the last one's number is kept.
    for (const auto& line : Game().listShopBuy) offers[line->id] = line->num;
    return offers;
  }
};

TEST_F(Shop, RacksAreLimitedAndGiveBackWhatIsLeft) {
  StoreEquipment("木剑", 20);
  // One more than there is in store, so nothing is put on a rack. Of the six tries that follow
  // only five find room, which leaves 20 - 5 * 3 = 5.
  ShopAddToSellList("木剑", 21);
  for (int i = 0; i < 6; ++i) ShopAddToSellList("木剑", 3);
  EXPECT_EQ(Game().listShopSell.size(), 5u);
  EXPECT_EQ(GetEquipmentNum("木剑"), 5);

  // -1 and 5 are outside the list and are ignored; 4 is the last rack and gives back its three.
  for (const int index : {-1, 5, 4}) ShopRemoveFromSellList(index);
  EXPECT_EQ(Game().listShopSell.size(), 4u);
  EXPECT_EQ(GetEquipmentNum("木剑"), 8);
}

TEST_F(Shop, AWaitingRackStartsWhenItMovesUpAndAnUnknownOneIsPassedOver) {
  auto& racks = Game().listShopSell;
  racks.push_back(std::make_shared<ItemInShopInfo>(ItemInShopInfo{.id = "lost", .num = 1}));
  StoreEquipment("木剑", 6);
  for (int i = 0; i < 3; ++i) ShopAddToSellList("木剑", 2);

  // 400 seconds at 0.9 make 360. The first known rack sells both its swords for 160 each and is
  // removed; the remaining 40 go to the next, which is left with 120. The third still waits with
  // its full 160.
  ShopAutoRunSellList(400);
  EXPECT_THAT(GetShopRackIndices(), testing::ElementsAre(1, 2));
  EXPECT_NEAR(racks.at(1)->leftSellTimeEach, 120, 1e-9);
  EXPECT_EQ(racks.at(2)->leftSellTimeEach, 160);
  EXPECT_EQ(Game().money, 1020);
  EXPECT_EQ(Game().fame, 2);
  EXPECT_EQ(GameData::dictSellLog, (DictInt{{"木剑", 2}}));
}

// A second at a time, this would not end.
TEST_F(Shop, AnAbsenceCostsOneStepPerSale) {
  AddItem("slow", 9, {{"比例", "1000000"}});
  Tables::LoadAll();
  SetLevel(Building::kShop, 60);
  StoreEquipment("slow", 24 * 45);
  for (int i = 0; i < 24; ++i) ShopAddToSellList("slow", GetShopStackMax(60));
  // 2^50 seconds against 1080 sales: the work has to depend on the sales.
  ShopAutoRunSellList(std::int64_t{1} << 50);
  EXPECT_TRUE(Game().listShopSell.empty());
  EXPECT_EQ(Game().money, 1000 + 24 * 45 * 10);
}

TEST_F(Shop, FameForASaleFallsAsTheItemFallsBehind) {
  Game().stageDone = 10;
  // The values lie on (level - 2) / 10, so level 30 gives 2.8. Level 0 would come to -0.2, but a
  // sale does not cost fame.
  for (const auto& [level, fame] : {std::pair{30, 2.8f}, {12, 1.0f}, {2, 0.0f}, {0, 0.0f}}) {
    AddItem("item", level);
    Tables::LoadAll();
    Game().fame = 50;
    ShopSellAddFame("item");
    EXPECT_FLOAT_EQ(Game().fame, 50 + fame) << level;
  }
}

TEST_F(Shop, TheBuyListIsDrawnByRarityOnceAnHour) {
  tables.Add("materials", "common");
  tables.Add("materials", "good", {{"稀有度", "2"}});
  tables.Add("materials", "fine but deep", {{"稀有度", "3"}, {"等级", "2"}});
  tables.Add("materials", "epic", {{"稀有度", "4"}});
  Tables::LoadAll();
  ScriptedRandom::Install()->shares = {0.0009f, /* second pick */ 0.5f, 0.01f, 0.29f};
  ShopRefreshBuyList();
  EXPECT_EQ(Offers(), (DictInt{{"epic", 1}, {"good", 1}, {"common", 3}}));

  Game().stageDone = 59;
  Game().time += 3600;
  ShopRefreshBuyList();
  // After exactly 3600 seconds the old list still stands; it takes one second more to replace it.
  EXPECT_EQ(Offers().size(), 3u);
  Game().time += 1;
  ShopRefreshBuyList();
  EXPECT_EQ(Offers(), (DictInt{{"common", 485}}));
}

TEST_F(Shop, APurchaseIsPaidInFullUpToWhatIsOnOffer) {
  Offer(Res::kMetal, 3);
  Offer(Res::kWood, 1);
  Offer(Res::kMetal, 4);
  // Ten are asked for but 3 + 4 are on offer, so seven are paid at 1 coin each. The store holds
  // 900 and takes only two of them; the price is not reduced for that.
  StoreRes(Res::kMetal, 898);
  ShopBuyResFromShop(Res::kMetal, 10);
  EXPECT_EQ(Game().money, 993);
  EXPECT_EQ(GetResNum(Res::kMetal), 900);
  EXPECT_EQ(Offers(), (DictInt{{Res::kWood, 1}}));
}

TEST_F(Shop, APriceBeyond32BitsIsNotAffordable) {
  // The price is 2^30, so four cost 2^32, which would wrap to 0 in 32 bits and look free.
  tables.Add("materials", "gem", {{"价格", "1073741824"}});
  Tables::LoadAll();
  Offer("gem", 4);
  ShopBuyResFromShop("gem", 4);
  EXPECT_EQ(Game().money, 1000);
  EXPECT_EQ(GetResNum("gem"), 0);
}

}  // namespace
