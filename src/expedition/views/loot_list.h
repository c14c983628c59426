// Loot as the player sees it gathered: an icon that the loot list pulls in from the cell, and the list's lines, each
// shown for two seconds.
#pragma once

#include <string>

#include "engine/object.h"

class Image;
class Label;
class RarityFrame;

class LootItemSprite : public Widget {
 public:
  // An icon under `layer` (a part of the canvas) that flies from near `cellPoint` (on the screen) into LootList::main,
  // which then shows its line. `dest`, `src` and `v` are on the screen too.
  static LootItemSprite& Create(Object& layer, const std::string& rid, int num, Vec2 cellPoint);

  std::string rid;
  int num = 0;
  Vec2 dest;
  Vec2 src;
  Vec2 v;
  float totalTime = 0;

  void Build() override;
  void Start() override;
  void Update() override;

 private:
  Vec2 ScreenPoint() const;

  Vec2 cellPoint_;
  bool booked_ = false;
  Handle<Image> goImage;
  Handle<Image> goGlow;
};

class LootList : public Widget {
 public:
  static inline Handle<LootList> main;

  // Nothing for a count of 0 or less.
  void Add(const std::string& resId, int num);

  // Where flying loot lands, on the screen.
  Vec2 LandingPoint() const;

  void Build() override;
  void Start() override;
  void Update() override;

 private:
  Handle<Object> goLines;
};

class LootListItem : public Widget {
 public:
  std::string resId;
  int num = 1;
  float timer = 2;

  void Build() override;
  void Update() override;

 private:
  Handle<RarityFrame> goRare;
  Handle<Image> goRes;
  Handle<Label> goName;
  Handle<Label> goNum;
};
