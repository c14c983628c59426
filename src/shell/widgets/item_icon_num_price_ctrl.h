// A tile of the shop: an item's picture with its count, price, level and selling progress.
#pragma once

#include <string>

#include "engine/ui/button.h"

class ActiveSliderControler;
class Image;
class Label;
class RarityFrame;
struct Sprite;

// Meant for a Grid of four or five columns.
class ItemIconNumPriceCtrl : public TappableWidget {
 public:
  // Fixed, so that a tile which stops drawing does not move the others, and a list can keep its places.
  static constexpr float kHeight = 160;

  class IItemIconNumPriceCtrlHandler {
   public:
    virtual ~IItemIconNumPriceCtrlHandler() = default;

    // `go` is the tile's object.
    virtual void OnIItemIconNumPriceCtrlClick(Object& go) = 0;
  };

  Handle<IItemIconNumPriceCtrlHandler> cb;
  std::string id;                      // For the owner.
  const Sprite* spriteItem = nullptr;  // Without one, the tile is an empty shelf.
  int rare = 1;
  int num = 0;
  bool showPrice = true;
  int price = 0;
  bool showLv = false;
  int lv = -1;
  bool showSlider = false;
  float min = 0;
  float max = 0;
  float value = 0;
  bool showQuestMark = false;

  void Build() override;
  void Update() override;
  void OnPointerClick() override;

 private:
  bool IsNearScreen() const;

  Handle<Object> goContent;
  Handle<RarityFrame> goImageRare;
  Handle<Image> goImageItem;
  Handle<Label> goTextNum;
  Handle<Object> goPrice;
  Handle<Label> goTextPrice;
  Handle<ActiveSliderControler> goSlider;
  Handle<Object> goQuestMark;
  Handle<Label> goTextLv;
};
