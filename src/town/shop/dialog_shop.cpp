/*
 * Runs the shop window, with one page for selling equipment and one for buying materials. Each
 * Update fits shelves of the open page to the game's records, then Refresh writes current data
 * into the tiles. The racks and buy lines on show are noted as weak pointers, and a tap is traced
 * through them to a record that still exists. Sales, purchases and returns go through GameHelper
 * and are then saved, in part after a number or confirmation dialog. A change to the equipment in
 * storage must be followed by SetUI, which alone sizes that shelf.
 */
#include "town/shop/dialog_shop.h"

#include <algorithm>

#include "economy/buildings.h"
#include "economy/equipment_list.h"
#include "economy/game_data.h"
#include "economy/quests.h"
#include "economy/shop.h"
#include "economy/storage.h"
#include "shell/dialogs/dialog_alert.h"
#include "shell/dialogs/dialog_gain.h"
#include "shell/layout_helpers.h"
#include "shell/theme/buttons.h"
#include "shell/widgets/active_slider_controler.h"
#include "tables/equipment_helper.h"
#include "tables/ids.h"
#include "tables/lang_helper.h"
#include "tables/numbers.h"
#include "tables/res_helper.h"
#include "tables/sound_helper.h"
#include "tables/sprite_helper.h"
#include "tables/util.h"
#include "town/buildings/building_base_bar.h"
#include "town/shop/tile_shelf.h"

namespace {

using EquipmentHelper::StoreType;
using Rack = std::shared_ptr<ItemInShopInfo>;

// Passed to DialogConfirm and handed back to OnYes, which tells the two questions apart by them.
constexpr char kCancelSell[] = "cancel_sell";
constexpr char kBuyAll[] = "buy_all";

// The stock list shows one category at a time; the filter button steps through them in this order.
struct Filter {
  StoreType store;
  const char* labelKey;
};

constexpr Filter kFilters[] = {
    {StoreType::weapon, "weapon_s"},
    {StoreType::armor, "armor_s"},
    {StoreType::jewelry, "jewellery_s"},
    {StoreType::grocery, "grocery_s"},
};

// selectType holds a category's name, not its StoreType, so the name is turned back into its entry
// here; null for a name that no filter has.
const Filter* FilterNamed(const std::string& categoryName) {
  const auto found = std::ranges::find_if(
      kFilters, [&](const Filter& filter) { return EquipmentHelper::GetStoreTypeName(filter.store) == categoryName; });
  return found == std::end(kFilters) ? nullptr : found;
}

int ShopLevel() { return GameHelper::GetBuildingLevel(Building::kShop); }

// The racks in use, the selling ones first; a rack of an item that the tables lack is left out, as the rules do.
std::vector<Rack> RacksInUse() {
  std::vector<Rack> racks;
  // A place in this vector is not an index into listShopSell, as racks can be skipped or
  // reordered; whoever changes the list gets the index from IndexOf.
  for (const int index : GameHelper::GetShopRackIndices()) racks.push_back(GameData::main->listShopSell[index]);
  return racks;
}

// Gives back the shown record only while it is still in the list, and null once it was removed or
// replaced. The search compares pointers, so a new record with the same item and number does not
// pass for the old one.
std::shared_ptr<ItemInShopInfo> Find(const RecordList<ItemInShopInfo>& list,
                                     const std::weak_ptr<ItemInShopInfo>& shown) {
  const auto record = shown.lock();
  return record && std::ranges::find(list, record) != list.end() ? record : nullptr;
}

// The record has to be in the list, or the result is the list's size; callers get it from Find
// just before.
int IndexOf(const RecordList<ItemInShopInfo>& list, const Rack& record) {
  return static_cast<int>(std::ranges::find(list, record) - list.begin());
}

// Saturating, so a huge price times number cannot wrap round to a small or negative total. Three
// at 20 and two at 50 make 160.
std::int64_t TotalOf(const RecordList<ItemInShopInfo>& lines) {
  std::int64_t total = 0;
  for (const auto& line : lines) {
    if (!ResHelper::Has(line->id)) continue;
    const auto material = ResHelper::GetResData(line->id);
    total = Saturating::Add64(total, Saturating::Multiply64(material->price, line->num));
  }
  return total;
}

// True for the same records in the same order. Amounts are not compared, which is why the total
// has to be worked out anew after this test.
bool IsSameOffer(const RecordList<ItemInShopInfo>& lines, const std::vector<std::weak_ptr<ItemInShopInfo>>& agreed) {
  return std::ranges::equal(lines, agreed, [](const Rack& line, const auto& shown) { return line == shown.lock(); });
}

void Blank(ItemIconNumPriceCtrl& tile) {
  tile.spriteItem = nullptr;
  tile.showSlider = false;
  tile.showPrice = true;
  tile.showLv = false;
  tile.showQuestMark = false;
  tile.id.clear();
  tile.cb = nullptr;
}

// Only places that hold a tile are filled; the others are far from the screen.
template <class Fill>
void ForEachTile(TileShelf& shelf, int count, Fill fill) {
  for (int i = 0; i < std::min(count, shelf.Count()); ++i) {
    if (ItemIconNumPriceCtrl* tile = shelf.TileAt(i)) fill(*tile, i);
  }
}

void BlankFrom(TileShelf& shelf, int first) {
  for (int i = std::max(first, 0); i < shelf.Count(); ++i) {
    if (ItemIconNumPriceCtrl* tile = shelf.TileAt(i)) Blank(*tile);
  }
}

// The stock of one category: rarity by rarity, the dearest first, and in storage order where prices are equal.
// A quality above the usual rarities comes last rather than not at all, since its place in the list is counted.
std::vector<EquipmentPtr> StockOf(const std::string& categoryName) {
  std::vector<EquipmentPtr> stock;
  for (const auto& [id, count] : GameData::dictEquipment) {
    if (count < 1) continue;
    EquipmentPtr item = EquipmentHelper::GetEquipmentData(id);
    if (!item) continue;
    if (EquipmentHelper::GetStoreTypeName(item->storeType) == categoryName) stock.push_back(std::move(item));
  }
  // Rarity 1 at 50, rarity 1 at 80 and rarity 2 at 90 come out as 80, 50, 90.
  std::ranges::stable_sort(stock, [](const EquipmentPtr& a, const EquipmentPtr& b) {
    return a->rare != b->rare ? a->rare < b->rare : a->price > b->price;
  });
  return stock;
}

std::vector<std::string> StoredMaterials() {
  std::vector<std::string> ids;
  for (const auto& [id, amount] : GameData::dictRes) {
    if (amount >= 1 && ResHelper::Has(id)) ids.push_back(id);
  }
  return ids;
}

}  // namespace

void DialogShop::Start() {
  ShowSell();
  DialogOf::Start();
}

void DialogShop::ShowSell() {
  selectType = EquipmentHelper::GetStoreTypeName(StoreType::weapon);
  ShowPage(true);
}

void DialogShop::ShowBuy() { ShowPage(false); }

void DialogShop::ShowPage(bool sell) {
  buttonSell->SetKind(sell ? ButtonKind::main : ButtonKind::quiet);
  buttonBuy->SetKind(sell ? ButtonKind::quiet : ButtonKind::main);
  goPageSell->SetActive(sell);
  goPageBuy->SetActive(!sell);
  // Refresh and FitShelves choose their page by this, so it is set before SetUI.
  bSell = sell;
  buttonFilter->GetObject().SetActive(sell);
  SetUI();
}

// Steps to the next filter and from the last back to the first: grocery is followed by weapon.
void DialogShop::SwitchType() {
  if (const Filter* filter = FilterNamed(selectType)) {
    const Filter* next = filter + 1 == std::end(kFilters) ? std::begin(kFilters) : filter + 1;
    selectType = EquipmentHelper::GetStoreTypeName(next->store);
  }
  SetUI();
}

void DialogShop::SetUI() {
  Dialog::SetUI();
  stockType_.clear();  // An item may have changed while the shop was closed.
  // The equipment shelf is sized only here, whereas FitShelves looks after the other four from
  // Update. Selling from stock or taking items back therefore has to end in SetUI, or the shelf
  // keeps its old length.
  goContainerEquipment->FitSlowly(GameHelper::GetEquipmentTypeNumInStorage(selectType),
                                  Weak([this] { OnScrollValueChange(); }));
}

void DialogShop::OnScrollValueChange() {
  GameHelper::RebuildLayout(&GetObject());
  bool swapped = false;
  for (TileShelf* shelf : {goContainerSell.Get(), goContainerQueue.Get(), goContainerEquipment.Get(),
                           goContainerRes.Get(), goContainerBuy.Get()}) {
    // `|=` calls SwapNearScreen on every active shelf; `||` would stop at the first that swapped.
    if (shelf->IsActiveInScene()) swapped |= shelf->SwapNearScreen();
  }
  // So that a tile which comes into sight is never seen empty.
  if (swapped) Refresh();
}

void DialogShop::Update() {
  Dialog::Update();
  // Fitting comes first, so that new places can get their tiles before Refresh fills them.
  if (FitShelves()) OnScrollValueChange();
  Refresh();
}

// Fits the two shelves of the open page and tells whether either Fit returned true. The first
// result goes into a local because `||` would skip the second Fit once the first was true.
bool DialogShop::FitShelves() {
  const int lv = ShopLevel();
  if (bSell) {
    const bool racks = goContainerSell->Fit(GameHelper::GetShopSellRackNum(lv));
    return goContainerQueue->Fit(GameHelper::GetShopStoreRackNum(lv)) || racks;
  }
  const bool lines = goContainerBuy->Fit(static_cast<int>(GameData::main->listShopBuy.size()));
  return goContainerRes->Fit(GameHelper::GetResTypeNumInStorage()) || lines;
}

// Writes the labels and the open page's tiles from the game's data. It runs every frame and again
// when a scroll swaps tiles in, so a value set on a filled tile elsewhere is soon overwritten.
void DialogShop::Refresh() {
  const Filter* filter = FilterNamed(selectType);
  if (filter) buttonFilter->SetText(LangHelper::GetString(filter->labelKey));
  goBuildingBaseBar->ShowWithFacts(GameData::GetBuildingData(Building::kShop));

  // Set once a frame, since a label that changes is laid out again.
  const auto selected =
      bSell && !selectedEquipmentId.empty() ? EquipmentHelper::GetEquipmentData(selectedEquipmentId) : nullptr;
  goTextSelected->SetText(selected ? selected->name() : "");
  if (bSell) {
    FillRacks();
    FillStock();
  } else {
    FillBuyList();
    FillStoredMaterials();
  }

  const GameData& game = *GameData::main;
  const float fameMax = GameHelper::GetFameMax();
  goSliderRenqi->InitValue(game.fame, 0, fameMax);
  goTextFame->SetText(LangHelper::GetString("fame") + "(" + Util::FormatPercent(game.fame / fameMax) + ")");
  goButtonBuyAll->SetActive(!bSell && !game.listShopBuy.empty());
}

void DialogShop::FillRacks() {
  const std::vector<Rack> racks = RacksInUse();
  // The first racks go on the selling shelf and the rest in the queue: with 3 selling places and 5
  // racks, racks 0 to 2 sell and racks 3 and 4 take queue places 0 and 1.
  const int selling = std::min(static_cast<int>(racks.size()), GameHelper::GetShopSellRackNum(ShopLevel()));
  const auto fillRack = [this](ItemIconNumPriceCtrl& tile, const Rack& rack, bool sells) {
    // Not tested for null, as RacksInUse leaves out items that the tables lack.
    const auto item = EquipmentHelper::GetEquipmentData(rack->id);
    tile.spriteItem = SpriteHelper::GetSprite(item->spriteId);
    tile.price = item->price;
    tile.rare = item->rare;
    tile.num = rack->num;
    tile.showPrice = true;
    tile.showSlider = sells;
    tile.min = 0;
    tile.max = static_cast<float>(item->sellTime);
    // Time already passed for the item being sold: a sellTime of 60 with 45 left puts the slider
    // at 15 of 60.
    tile.value = static_cast<float>(item->sellTime - rack->leftSellTimeEach);
    tile.showLv = false;
    tile.showQuestMark = false;
    tile.id = rack->id;
    tile.cb = this;
  };

  // One entry for each place on the shelf, all empty at first, so that a tap on a place without a
  // rack finds nothing.
  shownSell_.assign(goContainerSell->Count(), {});
  ForEachTile(*goContainerSell, selling, [&](ItemIconNumPriceCtrl& tile, int i) {
    fillRack(tile, racks[i], true);
    shownSell_[i] = racks[i];
  });
  BlankFrom(*goContainerSell, selling);

  shownQueue_.assign(goContainerQueue->Count(), {});
  ForEachTile(*goContainerQueue, static_cast<int>(racks.size()) - selling, [&](ItemIconNumPriceCtrl& tile, int i) {
    fillRack(tile, racks[selling + i], false);
    shownQueue_[i] = racks[selling + i];
  });
  BlankFrom(*goContainerQueue, static_cast<int>(racks.size()) - selling);
}

// Sorting a large stock is the dearest part of a frame, so it is sorted again only when what is held has changed.
const std::vector<EquipmentPtr>& DialogShop::Stock() {
  const bool changed = stockHeld_.Changed(GameData::dictEquipment);
  // SetUI clears stockType_, so the stock is also sorted anew after every SetUI.
  if (changed || stockType_ != selectType) {
    stock_ = StockOf(selectType);
    stockType_ = selectType;
  }
  return stock_;
}

void DialogShop::FillStock() {
  const std::vector<EquipmentPtr>& stock = Stock();
  goStockEmpty->SetActive(stock.empty());
  ForEachTile(*goContainerEquipment, static_cast<int>(stock.size()), [&](ItemIconNumPriceCtrl& tile, int i) {
    const EquipmentHelper::EquipmentData& item = *stock[i];
    tile.spriteItem = SpriteHelper::GetSprite(item.spriteId);
    tile.price = item.price;
    tile.num = GameHelper::GetEquipmentNum(item.id);
    tile.rare = item.rare;
    tile.showPrice = true;
    tile.showSlider = false;
    tile.showLv = true;
    tile.lv = item.levelNeed;
    tile.id = item.id;
    tile.showQuestMark = GameHelper::IsQuestItem(item.id, true);
    tile.cb = this;
  });
  // Left over when stock was used up since the list was last counted.
  BlankFrom(*goContainerEquipment, static_cast<int>(stock.size()));
}

void DialogShop::FillBuyList() {
  const auto& lines = GameData::main->listShopBuy;
  goBuyEmpty->SetActive(lines.empty());
  shownBuy_.assign(goContainerBuy->Count(), {});
  ForEachTile(*goContainerBuy, static_cast<int>(lines.size()), [&](ItemIconNumPriceCtrl& tile, int i) {
    // Without the lookup's log line, which would come every frame.
    if (!ResHelper::Has(lines[i]->id)) return Blank(tile);
    const auto material = ResHelper::GetResData(lines[i]->id);
    tile.spriteItem = SpriteHelper::GetSprite(material->spriteId);
    tile.price = material->price;
    tile.rare = material->rare;
    tile.num = lines[i]->num;
    tile.showPrice = true;
    tile.showSlider = false;
    tile.showLv = false;
    tile.showQuestMark = false;
    tile.id = lines[i]->id;
    tile.cb = this;
    // Noted only for a line that is shown, so a blank tile has no record to buy.
    shownBuy_[i] = lines[i];
  });

  // Renewal time plus lifetime minus now: 100 seconds after a renewal, the lifetime less 100 is
  // left.
  const int left =
      Saturating::ToInt(GameHelper::kBuyListLifetime - GameData::main->time + GameData::main->lastRefreshBuyListTime);
  goTextRefreshTime->SetText(LangHelper::GetString("refresh") + " " + Util::Time2String(std::max(left, 0)));
}

// No list of shown records is kept here, since a tap on this shelf leads to nothing.
void DialogShop::FillStoredMaterials() {
  const std::vector<std::string> ids = StoredMaterials();
  ForEachTile(*goContainerRes, static_cast<int>(ids.size()), [&](ItemIconNumPriceCtrl& tile, int i) {
    const auto material = ResHelper::GetResData(ids[i]);
    tile.spriteItem = SpriteHelper::GetSprite(material->spriteId);
    tile.price = material->price;
    tile.rare = material->rare;
    tile.num = GameHelper::GetResNum(ids[i]);
    tile.showPrice = false;
    tile.showSlider = false;
    tile.showLv = false;
    tile.showQuestMark = false;
    tile.id = ids[i];
    tile.cb = this;
  });
}

// The tile's parent tells the shelf and its sibling index the place, so tiles must stay direct
// children in shelf order. For racks and buy lines the place only leads to the weak pointer noted
// when it was filled; Find then decides whether the record still counts.
void DialogShop::OnIItemIconNumPriceCtrlClick(Object& go) {
  const Object* shelf = go.Parent();
  const int index = go.SiblingIndex();
  const auto shownAt = [index](const Shown& shown) {
    return index < std::ssize(shown) ? shown[index] : std::weak_ptr<ItemInShopInfo>();
  };
  const auto& racks = GameData::main->listShopSell;

  if (shelf == &goContainerSell->GetObject()) {
    if (const Rack rack = Find(racks, shownAt(shownSell_))) {
      // Kept for OnYes, which has only the call id to go by.
      goTemp = rack;
      DialogConfirm::main->Show(LangHelper::GetString("wd_remove_sell"), this, kCancelSell);
    }
  } else if (shelf == &goContainerQueue->GetObject()) {
    if (const Rack rack = Find(racks, shownAt(shownQueue_))) TakeBack(rack);
  } else if (shelf == &goContainerEquipment->GetObject()) {
    const int lv = ShopLevel();
    // Nothing opens when the racks are full: with 3 selling and 2 queue places, 5 racks in use end
    // it here.
    if (std::ssize(GameHelper::GetShopRackIndices()) >=
        GameHelper::GetShopSellRackNum(lv) + GameHelper::GetShopStoreRackNum(lv)) {
      return;
    }
    const std::string& id = go.Get<ItemIconNumPriceCtrl>()->id;
    const int stored = GameHelper::GetEquipmentNum(id);
    selectedEquipmentId = id;
    // Limited by both stock and stack size: 40 stored with stacks of 25 allow 25. Zero can be
    // chosen and means no sale.
    DialogSelectNumber::main->Show(0, std::min(stored, GameHelper::GetShopStackMax(lv)), this, stored, false);
  } else if (shelf == &goContainerBuy->GetObject()) {
    if (const Rack line = Find(GameData::main->listShopBuy, shownAt(shownBuy_))) AskBuy(line);
  }
}

// Not by its place, which the sales since the tap may have changed.
void DialogShop::TakeBack(const std::shared_ptr<ItemInShopInfo>& rack) {
  GameHelper::ShopRemoveFromSellList(IndexOf(GameData::main->listShopSell, rack));
  GameData::Save();
  // The items are back in storage, where the stock list shows them.
  SetUI();
}

void DialogShop::AskBuy(const std::shared_ptr<ItemInShopInfo>& tapped) {
  // A weak pointer, so the open dialog does not keep a replaced line alive.
  const std::weak_ptr<ItemInShopInfo> line = tapped;
  DialogSelectNumber::main->Show(1, tapped->num, Weak([line](int n) {
                                   // The hourly renewal may have replaced the line since the tap.
                                   const Rack bought = Find(GameData::main->listShopBuy, line);
                                   if (!bought) return;
                                   // The purchase is judged by the line's number: 10 offered and 4
                                   // bought leave 6, while an unchanged 10 means that nothing was
                                   // bought. `bought` shares ownership, so the number can be read
                                   // even if the line has left the list.
                                   const int offered = bought->num;
                                   GameHelper::ShopBuyResFromShop(bought->id, n);
                                   if (bought->num == offered) return;  // The money fell short.
                                   SoundHelper::PlayAudio(Sound::kSell);
                                   GameData::Save();
                                 }),
                                 -1, false);
}

// Answers only the sale of stock, for the item in selectedEquipmentId; buying has its own callback
// in AskBuy.
void DialogShop::OnDialogSelectNumberSelect(int num) {
  if (num == 0) return;
  GameHelper::ShopAddToSellList(selectedEquipmentId, num);
  SetUI();
  SoundHelper::PlayAudio(Sound::kSell);
  GameData::Save();
}

// Only checks and asks; money and goods change hands in OnYes.
void DialogShop::BuyAll() {
  const auto& lines = GameData::main->listShopBuy;
  const std::int64_t total = TotalOf(lines);
  if (GameData::main->money < total) {
    DialogAlert::main->Show(LangHelper::GetString("wd_not_enough_money"));
    return;
  }
  buyAllLines_.assign(lines.begin(), lines.end());
  DialogConfirm::main->Show(
      LangHelper::GetString("wd_spend") + Util::FormatNumber(total) + LangHelper::GetString("wd_buyallres"), this,
      kBuyAll);
}

void DialogShop::OnYes(const std::string& callId) {
  GameData& game = *GameData::main;
  if (callId == kCancelSell) {
    if (const Rack rack = Find(game.listShopSell, goTemp)) {
      GameHelper::ShopRemoveFromSellList(IndexOf(game.listShopSell, rack));
      SetUI();
      GameData::Save();
    }
  } else if (callId == kBuyAll) {
    // The player agreed to this offer and its price, not to the one that an hourly renewal may have put in its place.
    if (!IsSameOffer(game.listShopBuy, buyAllLines_)) return;
    const std::int64_t total = TotalOf(game.listShopBuy);
    // Money may have been spent while the question was open.
    if (game.money < total) return;
    GameHelper::ChangeMoney(-total);
    // Adds up by material: two lines of one id with 5 and 7 become 12.
    DictInt bought;
    for (const auto& line : game.listShopBuy) {
      // As in the total: a line of a material that the tables lack is neither paid for nor delivered.
      if (ResHelper::Has(line->id)) bought[line->id] = Saturating::Add(ValueOr(bought, line->id), line->num);
    }
    // Cleared only after the loop has read the lines; StoreRes and the gain dialog work from
    // `bought`.
    game.listShopBuy.clear();
    GameHelper::StoreRes(bought);
    DialogGain::main->Show(LangHelper::GetString("bought"), bought, 0);
    SoundHelper::PlayAudio(Sound::kSell);
    GameData::Save();
  }
}
