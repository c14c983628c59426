/*
 * Keeps a grid whose children are either real tiles or empty places. Fit and FitSlowly set how
 * many children there are, and SwapNearScreen then turns each into the kind that its screen
 * position calls for. That pass reads positions, so the layout has to be up to date before it
 * runs.
 */
#include "town/shop/tile_shelf.h"

#include "shell/layout_helpers.h"
#include "shell/theme/palette.h"
#include "shell/widgets/item_icon_num_price_ctrl.h"

namespace {

constexpr int kPlacesPerFrame = 20;
constexpr char kPlaceName[] = "TileSpace";

// Both limits count as near: with a reach of 300, an entry at y = -300 gets a tile and one at -301
// a place.
bool IsNearScreen(const Object& entry) {
  const float y = entry.ScreenPosition().y;
  return y >= -TileShelf::kReach && y <= kScreen.h + TileShelf::kReach;
}

}  // namespace

void TileShelf::Build() {
  LayoutStyle& style = GetObject().EditStyle();
  style.arrangement = Arrangement::grid;
  style.columns = kColumns;
  style.gap = Metrics::kSmallGap;
}

int TileShelf::Count() const { return GetObject().ChildCount(); }

ItemIconNumPriceCtrl* TileShelf::TileAt(int index) const {
  return GetObject().Child(index).Get<ItemIconNumPriceCtrl>();
}

void TileShelf::AddPlace() {
  Object& place = GetObject().AddChild(kPlaceName);
  // A place is as tall as a tile, so swapping one for the other does not shift the rows.
  place.EditStyle().height = ItemIconNumPriceCtrl::kHeight;
}

bool TileShelf::Fit(int count) {
  const int before = Count();
  while (Count() > count) GetObject().Children().back()->Destroy();
  while (Count() < count) AddPlace();
  return Count() != before;
}

void TileShelf::FitSlowly(int count, std::function<void()> onBatch) {
  // Ends an earlier growth first, or two runs with different counts would work on the same
  // children.
  StopAllSequences();
  StartSequence(Grow(count, std::move(onBatch)));
}

Sequence TileShelf::Grow(int count, std::function<void()> onBatch) {
  for (int added = 1; Count() < count; ++added) {
    AddPlace();
    // Growing from 0 to 45 runs onBatch at 20 and 40 places, and once more after the loop with all
    // 45.
    if (added % kPlacesPerFrame != 0) continue;
    // Gives the new places their positions before onBatch looks at them.
    GameHelper::RebuildLayout(&GetObject());
    // Unlike a bare list of places, the rows that are in sight fill at once.
    onBatch();
    co_await NextFrame();
  }
  // Removes the surplus when the shelf already held more than `count`, a case in which the loop
  // adds nothing.
  Fit(count);
  onBatch();
}

bool TileShelf::SwapNearScreen() {
  bool changed = false;
  for (int i = 0; i < Count(); ++i) {
    Object& entry = GetObject().Child(i);
    const bool near = IsNearScreen(entry);
    const bool isTile = entry.Get<ItemIconNumPriceCtrl>() != nullptr;
    if (near == isTile) continue;
    if (near) {
      // The new entry takes index i and pushes the old one to i + 1. Destroying the old one
      // restores the count and the order, so the loop skips nothing.
      GetObject().Instantiate<ItemIconNumPriceCtrl>().GetObject().SetSiblingIndex(i);
    } else {
      AddPlace();
      GetObject().Children().back()->SetSiblingIndex(i);
    }
    entry.Destroy();
    changed = true;
  }
  return changed;
}
