// An item's picture with its count.
#pragma once

#include <string>

#include "engine/component.h"

class Image;
class Label;
class RarityFrame;

class ItemCtrl : public Widget {
 public:
  std::string id;  // Of equipment or of a material; while it is empty the frame is empty.
  int num = 0;     // Below 0, no count is shown.

  void Build() override;
  void Update() override;

 private:
  Handle<RarityFrame> goImageRare;
  Handle<Image> goImageItem;
  Handle<Object> goSpliter;
  Handle<Label> goTextNum;
};
