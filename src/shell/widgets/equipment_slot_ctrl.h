// One equipment slot of a hero: what it takes, or what is in it.
#pragma once

#include <string>

#include "engine/ui/button.h"

class Image;
class Label;
class RarityFrame;

// Meant for a Grid of three or four columns.
class EquipmentSlotCtrl : public TappableWidget {
 public:
  class IEquipmentSlotCtrlHandler {
   public:
    virtual ~IEquipmentSlotCtrlHandler() = default;

    // `index` is the slot's place among its siblings.
    virtual void OnClick(int index) = 0;
  };

  // The localised name of a slot type; "" for anything else.
  static std::string GetEquipSlotWord(const std::string& id);

  std::string equipType;
  std::string equipId;  // Empty when the slot is.
  Handle<IEquipmentSlotCtrlHandler> cb;

  void Click();

  void Build() override;
  void Update() override;
  void OnPointerClick() override { Click(); }

 private:
  Handle<Label> goTextEquipType;
  Handle<RarityFrame> goImageRare;
  Handle<Image> goImageSlot;
  Handle<Image> goImageEquip;
};
