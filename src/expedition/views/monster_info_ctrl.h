// The monster card: name, level, picture, stats, affixes and buffs.
#pragma once

#include <memory>

#include "engine/object.h"

class Image;
class Label;
class Monster;

class MonsterInfoCtrl : public Widget {
 public:
  // Shared, so the monster stays alive as long as the card shows it. It may be null, and Update
  // then does nothing.
  std::shared_ptr<Monster> monster;

  void Build() override;
  void Update() override;

 private:
  Handle<Label> goTextName;
  Handle<Label> goTextLevel;
  Handle<Image> goImage;
  Handle<Label> goTextAtkp;
  Handle<Label> goTextAtkm;
  Handle<Label> goTextDefp;
  Handle<Label> goTextDefm;
  Handle<Label> goTextMp;
  Handle<Label> goTextHp;
  Handle<Object> goWordContainer;
  // Holds two icons, which Update picks by index.
  Handle<Object> goBadges;
};
