// A material and the amount of it that something costs.
#pragma once

#include <string>

#include "engine/component.h"
#include "shell/theme/palette.h"

class Box;
class Image;
class Label;
class RarityFrame;

// Meant for a Flow or a Grid of up to four columns.
class ItemResCtrl : public Widget {
 public:
  std::string rid;
  int num = 0;
  Color colorBg = Colors::kClear;
  bool checkEnough = true;  // Colours the amount by what the storage holds.
  Color colorTextNormal = Palette::kText;
  Color colorTextNotEnough = Palette::kRed;

  void Build() override;
  void Update() override;

 private:
  Handle<Box> background;
  Handle<RarityFrame> goImageRare;
  Handle<Image> goImage;
  Handle<Label> goTextNum;
};
