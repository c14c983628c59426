/*
 * Plays the shop by touch: stocking racks from storage, selling over time, taking racks back and
 * buying from the hourly list. The fixture starts a late town whose inn earns nothing, then offers
 * helpers that scroll to a tile, choose a number and let the clock run. Tests compare what the
 * panel shows with Game().listShopSell, Game().listShopBuy, storage and money. Several let racks
 * sell out or the list renew between a tap and its answer, since the answer must still mean what
 * was tapped.
 */
#include <algorithm>

#include "economy/buildings.h"
#include "economy/equipment_list.h"
#include "economy/shop.h"
#include "economy/storage.h"
#include "engine/ui/scroll_view.h"
#include "shell/widgets/item_icon_num_price_ctrl.h"
#include "tables/equipment_helper.h"
#include "tables/ids.h"
#include "tables/lang_helper.h"
#include "tables/res_helper.h"
#include "tables/util.h"
#include "town/town_fixture.h"

namespace {

constexpr char kWoodenSword[] = "木剑";
constexpr char kMilitiaSword[] = "民兵短剑";

class ShopTest : public TownTest {
 protected:
  // Late in the game, with an inn that earns nothing, so that every change of money is the shop's.
  void StartShop(int shopLevel = 30) {
    StartLateTown();
    GameData::GetBuildingData(Building::kInn)->level = 0;
    GameData::GetBuildingData(Building::kShop)->level = shopLevel;
  }

  void OpenShop() {
    Tap("building:store");
    ASSERT_EQ(TopDialog(), "DialogShop");
  }

  // Children without the component are skipped, as a long shelf has places that carry no tile
  // while they are out of sight.
  static std::vector<ItemIconNumPriceCtrl*> Tiles(Object& shelf) {
    std::vector<ItemIconNumPriceCtrl*> tiles;
    for (const auto& child : shelf.Children()) {
      if (auto* tile = child->Get<ItemIconNumPriceCtrl>()) tiles.push_back(tile);
    }
    return tiles;
  }

  // Scrolls the shop until the tile is in sight.
  ItemIconNumPriceCtrl& TileOf(std::string_view shelf, const std::string& id) {
    // The search first drags back to the top, then moves down by two thirds of the window at a
    // time. Successive views overlap by a third, so a tile cut off at one stop can be whole at the
    // next.
    const ScrollView& view = *Find("DialogShop/view").Get<ScrollView>();
    const Rect window = view.GetObject().VisibleRect();
    const Vec2 low = window.Centre() + Vec2{0, -window.h / 3};
    const Vec2 high = window.Centre() + Vec2{0, window.h / 3};
    while (view.Offset() > 0) Drag(high, low);
    // The loop ends once a drag no longer moves the view. Starting at -1, which no real offset
    // equals, lets the first pass run even when the list is too short to scroll.
    for (float offset = -1; std::exchange(offset, view.Offset()) != view.Offset();) {
      for (ItemIconNumPriceCtrl* tile : Tiles(Find(shelf))) {
        const Rect seen = tile->GetObject().VisibleRect();
        // The tile must show its full height, so that a tap on it does not land on a part that is
        // clipped away.
        if (tile->id == id && tile->spriteItem && seen.h == tile->GetObject().Size().y) return *tile;
      }
      Drag(low, high);
    }
    throw Failure("no tile of " + id + " on " + std::string(shelf));
  }

  // Puts `num` of an item from storage on the next free rack, by touch. The number dialog starts at its maximum.
  void Stock(const std::string& id, int num) {
    Tap(TileOf("goContainerEquipment", id).GetObject());
    const int most = GameHelper::GetShopStackMax(GameHelper::GetBuildingLevel(Building::kShop));
    // With 7 stored, a rack that takes at least 7 and num 6, one tap lowers the number from 7 to
    // 6. num must not exceed the stored amount or the rack's maximum, or no tap is made and the
    // maximum is stocked instead.
    for (int below = std::min(GameHelper::GetEquipmentNum(id), most) - num; below > 0; --below) Tap("ChangeNum:-1");
    Tap("DialogSelectNumber/Confirm");
  }

  // Time passes in pieces of at most 500 seconds with a frame after each, so 1200 becomes 500, 500
  // and 200.
  void SellFor(int seconds) {
    for (; seconds > 0; seconds -= 500) {
      Skip(std::min(seconds, 500));
      Step();
    }
  }

  // At level 0: wooden swords on the one selling rack, and three militia swords on a waiting one.
  void OpenWithTwoRacks(int swords) {
    // The order of stocking decides the roles: the first rack sells and the second waits. Both
    // items leave storage completely, so any later count there is what came back.
    StartShop(0);
    GameHelper::StoreEquipment(kWoodenSword, swords);
    GameHelper::StoreEquipment(kMilitiaSword, 3);
    OpenShop();
    Stock(kWoodenSword, swords);
    Stock(kMilitiaSword, 3);
  }

  static ItemInShopInfo& Rack(int index) { return *Game().listShopSell.at(index); }
};

TEST_F(ShopTest, AStockedRackSellsItsItemsOneByOne) {
  StartShop();
  GameHelper::StoreEquipment(kWoodenSword, 7);
  OpenShop();
  Stock(kWoodenSword, 6);

  ASSERT_EQ(Game().listShopSell.size(), 1u);
  EXPECT_EQ(Rack(0).num, 6);
  // Goods leave storage when they are put on the rack, not when they are sold: 7 - 6 = 1.
  EXPECT_EQ(GameHelper::GetEquipmentNum(kWoodenSword), 1);
  ItemIconNumPriceCtrl& rack = TileOf("goContainerSell", kWoodenSword);
  EXPECT_TRUE(rack.showSlider);
  EXPECT_EQ(rack.num, 6);
  Reload();
  EXPECT_EQ(Game().listShopSell.size(), 1u);
  OpenShop();

  const auto sword = EquipmentHelper::GetEquipmentData(kWoodenSword);
  const std::int64_t money = Game().money;
  const double speed = GameHelper::GetShopSellValuePerSecond(30);
  // The rack needs the selling time of six swords divided by the shop's speed. The cast cuts off
  // the fraction, and two more seconds cover that and the last sale.
  SellFor(static_cast<int>(sword->sellTime * 6 / speed) + 2);
  EXPECT_TRUE(Game().listShopSell.empty());
  EXPECT_EQ(Game().money, money + 6 * sword->price);
  EXPECT_EQ(GameData::dictSellLog[kWoodenSword], 6);
  EXPECT_FALSE(TileOf("goContainerEquipment", kWoodenSword).showSlider);
}

TEST_F(ShopTest, ChoosingNoneOrAFullShopPutsNothingOnARack) {
  StartShop(0);
  GameHelper::StoreEquipment(kWoodenSword, 9);
  OpenShop();
  Tap(TileOf("goContainerEquipment", kWoodenSword).GetObject());
  // The number starts at no more than the rack's maximum, so this many taps are enough to bring it
  // to zero.
  for (int i = 0; i < GameHelper::GetShopStackMax(0); ++i) Tap("ChangeNum:-1");
  Tap("DialogSelectNumber/Confirm");
  EXPECT_TRUE(Game().listShopSell.empty());

  // One selling and four waiting racks.
  for (int rack = 0; rack < 5; ++rack) Stock(kWoodenSword, 1);
  EXPECT_EQ(Game().listShopSell.size(), 5u);
  // Five racks of one sword each leave 9 - 5 = 4 in storage. The same item is not merged into one
  // rack, and with all five taken a tap opens no number dialog.
  Tap(TileOf("goContainerEquipment", kWoodenSword).GetObject());
  EXPECT_EQ(TopDialog(), "DialogShop");
  EXPECT_EQ(GameHelper::GetEquipmentNum(kWoodenSword), 4);
}

TEST_F(ShopTest, AWaitingRackComesBackAtOnceAndASellingOneAfterAQuestion) {
  OpenWithTwoRacks(2);
  EXPECT_FALSE(TileOf("goContainerQueue", kMilitiaSword).showSlider);

  // A waiting rack gives back all three swords without asking, while the selling one stays until
  // the question is answered.
  Tap(TileOf("goContainerQueue", kMilitiaSword).GetObject());
  EXPECT_EQ(TopDialog(), "DialogShop");
  EXPECT_EQ(GameHelper::GetEquipmentNum(kMilitiaSword), 3);
  ASSERT_EQ(Game().listShopSell.size(), 1u);

  Tap(TileOf("goContainerSell", kWoodenSword).GetObject());
  EXPECT_TRUE(Shows(LangHelper::GetString("wd_remove_sell")));
  Tap("ClickYes");
  EXPECT_TRUE(Game().listShopSell.empty());
  EXPECT_EQ(GameHelper::GetEquipmentNum(kWoodenSword), 2);
  Reload();
  EXPECT_TRUE(Game().listShopSell.empty());
  EXPECT_EQ(GameHelper::GetEquipmentNum(kWoodenSword), 2);
}

// The tiles move as racks sell out; a question answered later still means the rack that was tapped.
TEST_F(ShopTest, ARackThatSoldOutBeforeTheAnswerTakesNoOtherWithIt) {
  OpenWithTwoRacks(1);
  Tap(TileOf("goContainerSell", kWoodenSword).GetObject());
  ASSERT_EQ(TopDialog(), "DialogConfirm");

  SellFor(static_cast<int>(EquipmentHelper::GetEquipmentData(kWoodenSword)->sellTime / 0.9) + 2);
  // The only wooden sword is gone and the militia swords have moved up to index 0. A Yes that went
  // by position would take them back, which the zero in storage at the end rules out.
  ASSERT_EQ(Game().listShopSell.size(), 1u);
  EXPECT_EQ(Rack(0).id, kMilitiaSword);
  Tap("ClickYes");
  EXPECT_EQ(Game().listShopSell.size(), 1u);
  EXPECT_EQ(GameHelper::GetEquipmentNum(kMilitiaSword), 0);
}

TEST_F(ShopTest, BuysAMaterialFromTheHourlyList) {
  StartShop();
  OpenShop();
  Tap("ShowBuy");
  ASSERT_FALSE(Game().listShopBuy.empty());
  // A copy, because the purchase lowers the number on the list's own entry.
  const ItemInShopInfo line = *Game().listShopBuy.front();
  ASSERT_GT(line.num, 1);
  const int price = ResHelper::GetResData(line.id)->price;
  const int stored = GameHelper::GetResNum(line.id);
  const std::int64_t money = Game().money;

  Tap(TileOf("goContainerBuy", line.id).GetObject());
  // One below the full number leaves exactly one on the list: of 5 offered, 4 are bought and paid
  // for. That is why the line must hold more than one.
  Tap("ChangeNum:-1");
  Tap("DialogSelectNumber/Confirm");
  EXPECT_EQ(Game().money, money - static_cast<std::int64_t>(price) * (line.num - 1));
  EXPECT_EQ(GameHelper::GetResNum(line.id), stored + line.num - 1);
  EXPECT_EQ(Game().listShopBuy.front()->num, 1);
  EXPECT_EQ(TileOf("goContainerRes", line.id).num, stored + line.num - 1);
  Reload();
  EXPECT_EQ(GameHelper::GetResNum(line.id), stored + line.num - 1);
}

TEST_F(ShopTest, TheHourlyRenewalBetweenTapAndAnswerBuysNothing) {
  StartShop();
  OpenShop();
  Tap("ShowBuy");
  const std::string id = Game().listShopBuy.front()->id;
  const std::int64_t money = Game().money;

  Tap(TileOf("goContainerBuy", id).GetObject());
  SellFor(GameHelper::kBuyListLifetime + 1);
  // The lists hold shared pointers, so the later comparison asks for the very same entries, while
  // the unchanged money shows that nothing was paid.
  const auto renewed = Game().listShopBuy;
  Tap("DialogSelectNumber/Confirm");
  EXPECT_EQ(Game().money, money);
  EXPECT_EQ(Game().listShopBuy, renewed);

  // Buying everything asks its own question, which must lapse in the same way when the list is
  // renewed before the answer.
  Tap("BuyAll");
  SellFor(GameHelper::kBuyListLifetime + 1);
  Tap("ClickYes");
  EXPECT_EQ(Game().money, money);
  EXPECT_FALSE(Game().listShopBuy.empty());
}

TEST_F(ShopTest, BuyingTheWholeListCountsItsPriceIn64Bits) {
  StartShop();
  OpenShop();
  Tap("ShowBuy");
  const std::string id = Game().listShopBuy.front()->id;
  const int price = ResHelper::GetResData(id)->price;
  // At a price of 2 the number is 1,500,000,000, which still fits an int. At 1 it would be
  // 3,000,000,000 and would not.
  ASSERT_GE(price, 2);
  const int num = static_cast<int>(3'000'000'000 / price);  // Over 2^31 in total.
  const std::int64_t total = static_cast<std::int64_t>(price) * num;
  Game().listShopBuy = {std::make_shared<ItemInShopInfo>(ItemInShopInfo{.id = id, .num = num, .isEquipment = false})};

  // One coin short must be refused. A total cut to 32 bits would come out wrong and could let the
  // purchase through.
  Game().money = total - 1;
  Tap("BuyAll");
  EXPECT_TRUE(Shows(LangHelper::GetString("wd_not_enough_money")));
  Tap("DialogAlert/Hide");

  Game().money = total + 5;
  Tap("BuyAll");
  EXPECT_TRUE(
      Shows(LangHelper::GetString("wd_spend") + Util::FormatNumber(total) + LangHelper::GetString("wd_buyallres")));
  Tap("ClickYes");
  EXPECT_EQ(Game().money, 5);
  EXPECT_TRUE(Game().listShopBuy.empty());
  // Storage keeps what fits, though the whole was paid for and is shown.
  EXPECT_EQ(GameHelper::GetResNum(id), GameHelper::GetResMax(id));
  EXPECT_EQ(TopDialog(), "DialogGain");
  EXPECT_TRUE(Shows(Util::FormatNumber(num)));
  EXPECT_FALSE(Has("BuyAll"));
}

// Every weapon in every quality: the stock is a few hundred tiles long.
TEST_F(ShopTest, AFullStockScrollsFromEndToEndWithTheRightItemOnEveryTile) {
  StartShop();
  std::vector<EquipmentPtr> weapons;
  for (const std::string& id : EquipmentHelper::GetAllEquipmentId()) {
    for (int quality = 0; quality <= 4; ++quality) {
      // Quality 0 is the plain id, and 1 to 4 are written into the id by WithLevel.
      const std::string variant = quality == 0 ? id : Util::WithLevel(id, quality);
      const auto item = EquipmentHelper::GetEquipmentData(variant);
      if (item->storeType != EquipmentHelper::StoreType::weapon) continue;
      GameHelper::StoreEquipment(variant, 1);
      weapons.push_back(item);
    }
  }
  // This is the order expected on the shelf: lower rarity first, then the higher price. The stable
  // sort leaves equal items in the order in which they were stored.
  std::ranges::stable_sort(weapons, [](const EquipmentPtr& a, const EquipmentPtr& b) {
    return a->rare != b->rare ? a->rare < b->rare : a->price > b->price;
  });
  ASSERT_GT(weapons.size(), 200u);
  OpenShop();

  Object& stock = Find("goContainerEquipment");
  // The shelf is given time to lay out one place per weapon before any position is compared.
  StepUntil([&] { return stock.ChildCount() == std::ssize(weapons); });
  const ScrollView& view = *Find("DialogShop/view").Get<ScrollView>();
  const Rect window = view.GetObject().VisibleRect();
  ASSERT_EQ(stock.ChildCount(), static_cast<int>(weapons.size()));
  for (float offset = -1;;) {
    for (int i = 0; i < stock.ChildCount(); ++i) {
      const Object& place = stock.Child(i);
      // Only places that touch the window must carry a tile, so the others are passed over.
      if (place.ScreenRect().Intersection(window).IsEmpty()) continue;
      const auto* tile = place.Get<ItemIconNumPriceCtrl>();
      ASSERT_NE(tile, nullptr) << "place " << i << " at " << view.Offset();
      EXPECT_EQ(tile->id, weapons[i]->id) << "place " << i;
    }
    // With over 200 weapons stocked, fewer than 70 tiles means that they exist only for places
    // around the view, and the ids above show that each carries the right item.
    EXPECT_LT(Tiles(stock).size(), 70u);
    if (std::exchange(offset, view.Offset()) == view.Offset()) break;
    Drag(window.Centre() + Vec2{0, -window.h / 3}, window.Centre() + Vec2{0, window.h / 3});
  }
  // Without this the loop could have stopped after one pass on a list that never scrolled.
  EXPECT_GT(view.Offset(), 20 * ItemIconNumPriceCtrl::kHeight);
}

}  // namespace
