// A grid of shop tiles in a scroll view that keeps real tiles only near the screen and empty places elsewhere.
#pragma once

#include <functional>

#include "engine/component.h"

class ItemIconNumPriceCtrl;

class TileShelf : public Component {
 public:
  static constexpr int kColumns = 5;

  // How far beyond the top and the bottom of the screen tiles are kept.
  static constexpr float kReach = 300;

  // Tiles and places together.
  int Count() const;

  // Null where an empty place stands.
  ItemIconNumPriceCtrl* TileAt(int index) const;

  // Adds empty places at the end, or removes entries from there. True when the count changed.
  bool Fit(int count);

  // The same over several frames for a long list: twenty places a frame, after each of which `onBatch` runs.
  void FitSlowly(int count, std::function<void()> onBatch);

  // Turns the places near the screen into tiles and the tiles far from it into places; the new tiles are empty.
  // True when anything changed.
  bool SwapNearScreen();

  void Build() override;

 private:
  Sequence Grow(int count, std::function<void()> onBatch);
  void AddPlace();
};
