// The small panel over a revealed monster: its attack, defences and hit points, badges and buffs.
#pragma once

#include <memory>

#include "engine/object.h"
#include "shell/theme/palette.h"

class BuffContainer;
class Image;
class Label;
class Monster;

// FloorBlock makes it on the canvas and keeps it over its block.
class EnemyValueUI : public Widget {
 public:
  std::shared_ptr<Monster> monster;
  Color colorP = Palette::kText;
  Color colorM = Palette::kBlue;

  void Build() override;
  void Update() override;

 private:
  Handle<Label> goAtk;
  Handle<Label> goDefp;
  Handle<Label> goDefm;
  Handle<Label> goHp;
  Handle<Object> goImageElite;
  Handle<Object> goImageBoss;
  Handle<Image> goAtkImage;
  Handle<Object> goDefpImage;
  Handle<Object> goDefmImage;
  Handle<BuffContainer> goBuffContainer;
  Handle<Object> goRange;
  Handle<Object> goDefPlate;
};
