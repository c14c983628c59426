// The hero card: a hero's stats, equipment, skills and words, and the place where stored items are put on and taken
// off.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "shell/widgets/equipment_slot_ctrl.h"

class Box;
class Hero;
class Node;

// How the dialog that changes the item of a slot answers.
class IDialogChangeEquipmentHandler {
 public:
  virtual ~IDialogChangeEquipmentHandler() = default;

  virtual void Select(const std::string& eid) = 0;
  virtual void UnEquip() = 0;
};

class HeroInfoCtrl : public Widget,
                     public IPointerHandler,
                     public EquipmentSlotCtrl::IEquipmentSlotCtrlHandler,
                     public IDialogChangeEquipmentHandler {
 public:
  class IHeroInfoCtrlHandler {
   public:
    virtual ~IHeroInfoCtrlHandler() = default;

    // `index` is the card's place among its siblings.
    virtual void OnClick(int index) = 0;
    virtual void OnRefresh(int index) = 0;

    // A slot of a party member was tapped: let the player choose among `offered`, and answer to `card`.
    virtual void OnChangeEquipment(const std::vector<std::string>& offered, const std::string& worn,
                                   Handle<IDialogChangeEquipmentHandler> card) = 0;
  };

  Handle<IHeroInfoCtrlHandler> cb;
  bool bSelected = false;  // The hero is in the party, so the slots can be changed.
  bool bShowRefresh = true;
  bool hideDetail = true;  // Of the skills and words.

  // Set directly for a card that only shows; SetHero also remembers the items that the hero came with.
  std::shared_ptr<Hero> hero;

  void SetHero(std::shared_ptr<Hero> shown);

  // Returns the slot's borrowed item to storage, and takes `eid` from there. Curse items never leave storage.
  void SetEquip(const std::string& eid, int index);

  // Returns every borrowed item but the curse items.
  void RemoveChangedEquipments();

  // The action buttons, which a long press brings up.
  void OnHold();
  void Refresh();
  void ToggleDetail();

  void OnClick(int index) override;
  void Select(const std::string& eid) override { SetEquip(eid, slotIndexSelect_); }
  void UnEquip() override { SetEquip("", slotIndexSelect_); }

  void Build() override;
  void Update() override;
  void OnPointerDown(Vec2 point) override;
  void OnPointerMove(Vec2 point) override;
  void OnPointerUp() override { isPointerDown_ = false; }
  void OnPointerClick() override;

 private:
  Node Identity();
  Node Stats();
  Node Actions();

  void ShowStats(const Hero& shown);
  void ShowDetail(const Hero& shown);
  void ShowMarks(const Hero& shown);
  void ShowHero();
  void ShowNobody();

  bool HasSlot(int index) const;
  void Revert(int index);

  Handle<Box> background;
  Handle<Object> goButtons;
  Handle<Label> goTextAtkp;
  Handle<Label> goTextAtkm;
  Handle<Label> goTextMp;
  Handle<Label> goTextDefp;
  Handle<Label> goTextDefm;
  Handle<Label> goTextHp;
  Handle<Image> goImageMajor;
  Handle<RarityFrame> goImageMajorBg;
  Handle<Label> goTextMajorName;
  Handle<Label> goTextLevel;
  Handle<Label> goHeroName;
  Handle<Object> goEquipContainer;
  Handle<Object> goSkillContailer;
  Handle<Object> goWordContainer;
  Handle<Object> goButtonRefresh;
  Handle<Object> goButtonDetail;
  Handle<Object> goMarkBuff;
  Handle<Object> goMarkDebuff;
  Handle<Image> goMajorType;

  std::vector<std::string> listOldEquips_;
  int slotIndexSelect_ = 0;
  bool isPointerDown_ = false;
  bool longPressTriggered_ = false;
  double timePressStarted_ = 0;
  Vec2 vStart_;
};
