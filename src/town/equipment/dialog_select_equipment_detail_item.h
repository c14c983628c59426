// The town's card for one piece of equipment: a row of the pickers, or an information box by itself.
#pragma once

#include <string>

#include "engine/ui/button.h"
#include "tables/equipment_helper.h"
#include "town/equipment/equipment_card_settings.h"

class Image;
class Label;
class Node;
class RarityFrame;

class DialogSelectEquipmentDetailItem : public TappableWidget, public EquipmentCardSettings {
 public:
  class IDialogSelectEquipmentDetailItemHandler {
   public:
    virtual ~IDialogSelectEquipmentDetailItemHandler() = default;
    virtual void OnSelect(const std::string& equipmentId) = 0;
  };

  Handle<IDialogSelectEquipmentDetailItemHandler> cb;  // Without one the card ignores taps.

  // The card redraws only when its id or the language changes, or once after this is set.
  bool needRefresh = false;

  void ShowDetail();
  void Updatex();

  void Build() override;
  void Update() override;
  void OnPointerEnter() override;
  void OnPointerClick() override;

 private:
  using EquipmentData = EquipmentHelper::EquipmentData;

  // What the compact and the detailed line each have of their own.
  struct Head {
    Handle<Image> goImage;
    Handle<RarityFrame> goImageRare;
    Handle<Object> goQuestMark;
    Handle<Label> goTextName;
    Handle<Label> goTextLevel;
    Handle<Label> goTextLeft;

    Node Portrait(float size, const std::string& suffix);
    Node NameAndLevel(const std::string& suffix);
    Node Stock(const std::string& suffix);
    void Show(const EquipmentData& item) const;
  };

  Node CompactLine();
  Node DetailedLine();
  Node Stats();
  Node InventBlock();
  Node ProduceBlock();

  void ShowStats(const EquipmentData& item) const;
  void ShowDetails(const EquipmentData& item) const;
  void ShowInvention() const;
  void ShowProduction(const EquipmentData& item) const;

  Head compact_;
  Head detailed_;
  Handle<Object> goLine0;
  Handle<Object> goLine1;
  Handle<Label> goTextAtkp;
  Handle<Label> goTextAtkm;
  Handle<Label> goTextMp;
  Handle<Label> goTextDefp;
  Handle<Label> goTextDefm;
  Handle<Label> goTextHp;
  Handle<Label> goTextType;
  Handle<Label> goTextDetailType;
  Handle<Label> goTextPrice;
  Handle<Label> goTextDesc;
  Handle<Object> goWordContainer;
  Handle<Object> goSkillContainer;
  Handle<Object> goInvent;
  Handle<Label> goInventCost;
  Handle<Label> goInventTime;
  Handle<Object> goInventResContainer;
  Handle<Object> goProduce;
  Handle<Label> goProduceTime;
  Handle<Label> goTextExp;
  Handle<Label> goBuildingLevel;
  Handle<Object> goProduceResContainer;
  std::string preid_;
  std::string preLang_;
};
