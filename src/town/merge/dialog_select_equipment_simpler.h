// Picks one piece of equipment out of a list that the caller gives, showing one rarity at a time.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "shell/dialog.h"
#include "town/equipment/dialog_select_equipment_detail_item.h"

class ButtonFace;
class EquipmentCardList;

class DialogSelectEquipmentSimpler : public DialogOf<DialogSelectEquipmentSimpler>,
                                     public DialogSelectEquipmentDetailItem::IDialogSelectEquipmentDetailItemHandler {
 public:
  // The chosen id goes to `cb`, which is kept until the next opening. The panel that opens it stays open beneath.
  void Show(std::vector<std::string> list, std::function<void(const std::string&)> cb);

  // Fills the list anew.
  void SetUI() override;

  // Common, good, rare, epic and round again. The filter is kept between openings.
  void SwitchFilt();

  // Whatever the id, the picker closes.
  void OnSelect(const std::string& eid) override;

  void Build() override;
  void Update() override;

 private:
  Sequence Fill();

  Handle<EquipmentCardList> svContainer;
  Handle<ButtonFace> goButtonFilt;
  Handle<Object> goEmptyNote;
  std::function<void(const std::string&)> cb_;
  std::vector<std::string> list_;
  int filtType = 0;  // Shows rarity filtType + 1.
  bool filling_ = false;
};
