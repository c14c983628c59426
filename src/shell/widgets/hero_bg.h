// The backgrounds of hero portraits, by class level.
#pragma once

#include <algorithm>

#include "engine/component.h"

class HeroBg : public Component {
 public:
  static inline Handle<HeroBg> main;

  HeroBg() { main = this; }

  // What to set as the `rarity` of the RarityFrame behind the portrait. A level beyond the six takes the nearest.
  int GetHeroBgByLevel(int level) const { return std::clamp(level, 1, kHighestLevel); }

 private:
  static constexpr int kHighestLevel = 6;
};
