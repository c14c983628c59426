// A tile of the storage: an item's picture with its count, which may be selected.
#pragma once

#include <string>

#include "engine/ui/button.h"

class Image;
class Label;
class RarityFrame;
struct Sprite;

// Five fit across a window.
class ItemIconNumCtrl : public TappableWidget {
 public:
  class IItemIconNumCtrlHandler {
   public:
    virtual ~IItemIconNumCtrlHandler() = default;
    virtual void OnClick(const std::string& id) = 0;
  };

  Handle<IItemIconNumCtrlHandler> cb;
  std::string id;
  int rare = 1;
  const Sprite* sprite = nullptr;
  bool bSelected = false;
  int num = 0;

  void Click();

  void Build() override;
  void Update() override;
  void OnPointerClick() override { Click(); }

 private:
  Handle<Object> goImageSelected;
  Handle<RarityFrame> goImageRare;
  Handle<Image> goImageItem;
  Handle<Label> goTextNum;
};
