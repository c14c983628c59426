// The timed effects on a unit, as small pips in the colour of their kind that blink faster as they run out.
#pragma once

#include "combat/buff.h"
#include "engine/object.h"

class BattleObject;
class Image;

class BuffCtrl : public Widget {
 public:
  Buff buff;
  bool hasBuff = false;
  float alpha = 1;
  int d = -1;

  void Build() override;
  void Update() override;

 private:
  Handle<Image> goImage;
};

// A row of one BuffCtrl for each buff of `bo`.
class BuffContainer : public Widget {
 public:
  // The unit is read every frame; nothing is kept of it.
  const BattleObject* bo = nullptr;

  void Build() override;
  void Update() override;
};
