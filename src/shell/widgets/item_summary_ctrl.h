// A row with an item's picture, name and count.
#pragma once

#include <string>

#include "engine/component.h"

class Image;
class Label;
class RarityFrame;

class ItemSummaryCtrl : public Widget {
 public:
  std::string id;  // Of equipment or of a material.
  int num = 0;
  bool needCheck = false;  // Adds the count in storage, and marks a shortage.

  void Build() override;
  void Update() override;

 private:
  Handle<RarityFrame> goImageRare;
  Handle<Image> goImageItem;
  Handle<Label> goTextName;
  Handle<Label> goTextNum;
};
