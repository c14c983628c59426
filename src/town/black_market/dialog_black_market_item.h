// One offer of the black market: what it gives, and what one trade of it costs.
#pragma once

#include <string>

#include "engine/ui/button.h"

class Image;
class Label;
class RarityFrame;

class DialogBlackMarketItem : public TappableWidget {
 public:
  class IDialogBlackMarketItemHandler {
   public:
    virtual ~IDialogBlackMarketItemHandler() = default;
    virtual void OnClick(const std::string& id) = 0;
  };

  std::string id;          // Of the offer.
  std::string itemId;      // What the player gets.
  std::string exchangeId;  // What the player gives.
  int num = 0;             // Of `exchangeId`, for one trade.
  Handle<IDialogBlackMarketItemHandler> cb;
  bool selected = false;

  void Build() override;
  void Start() override;
  void Update() override;
  void OnPointerClick() override;

 private:
  Handle<RarityFrame> goRare;
  Handle<Image> goImage;
  Handle<Label> goText;
  Handle<RarityFrame> goResRare;
  Handle<Image> goResImage;
  Handle<Label> goTextNum;
  Handle<Object> goSelected;
};
