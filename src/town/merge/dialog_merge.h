// The merge house: copies of one piece go in attempt by attempt, and each success gives one piece of the next
// quality. The attempts run one after the other on a bar; each takes its copies whatever its outcome.
#pragma once

#include <string>

#include "shell/dialog.h"

class ActiveSliderControler;
class BuildingBaseBar;
class ButtonFace;
class ItemCtrl;
class Label;

class DialogMerge : public DialogOf<DialogMerge> {
 public:
  // Weapons, armour or jewellery (EquipmentHelper::StoreType 0 to 2): opens the picker, then asks how many attempts.
  void Select(int type);

  // Runs the attempts that are left.
  void Merge();

  // Stops them; an attempt cut short has taken nothing, and Merge goes on with the rest.
  void Cancel();

  // Closing while attempts run stops them as Cancel does, so that the house never stays busy with nothing behind it.
  void Hide() override;
  void SilentHide() override;

  void Build() override;
  void Update() override;

 private:
  Sequence MergeAct();
  void Pick(const std::string& eid);
  void Choose(const std::string& eid, int copies, int rare, int count);

  Handle<BuildingBaseBar> goBuildingBaseBar;
  Handle<ItemCtrl> goFrom;
  Handle<ItemCtrl> goTo;
  Handle<Label> goTextFromName;
  Handle<Label> goTextToName;
  Handle<Label> goTextRate;
  Handle<Label> goTextLeft;
  Handle<Label> goTextSucc;
  Handle<Label> goTextFail;
  Handle<ActiveSliderControler> goSlider;
  Handle<ButtonFace> goButtonWeapon;
  Handle<ButtonFace> goButtonArmor;
  Handle<ButtonFace> goButtonJewelry;
  Handle<ButtonFace> goButtonMerge;
  Handle<ButtonFace> goButtonCancel;

  float rate = 0;
  int left = 0;
  int succ = 0;
  int fail = 0;
  bool mergeEnable = false;
  bool cancelEnable = false;  // Exactly while attempts run.
  bool selectEnable = true;
  int tempMul = 0;      // Copies that one attempt takes.
  std::string tempIdF;  // What goes in,
  std::string tempIdT;  // and what a success gives.
};
