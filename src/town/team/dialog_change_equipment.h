// Changes the item in one slot of a party member: the item worn now on top, the stored items that fit below.
#pragma once

#include <string>
#include <vector>

#include "shell/dialog.h"
#include "shell/widgets/hero_info_ctrl.h"
#include "town/equipment/dialog_select_equipment_detail_item.h"

class EquipmentCardList;

class DialogChangeEquipment : public DialogOf<DialogChangeEquipment>,
                              public DialogSelectEquipmentDetailItem::IDialogSelectEquipmentDetailItemHandler {
 public:
  using IDialogChangeEquipmentHandler = ::IDialogChangeEquipmentHandler;

  // `listEquips` in the order to show; `eidOrigin` is the slot's item now, "" for none. The answer comes after the
  // dialog has closed, so that the team panel is in sight again when the card changes.
  void Show(std::vector<std::string> listEquips, const std::string& eidOrigin,
            Handle<IDialogChangeEquipmentHandler> cb);

  // The slot takes its own item back.
  void UnEquip();

  // Closes without a change.
  void Hide1();

  void OnSelect(const std::string& equipmentId) override;

  // Hides the team panel while this one is open.
  bool Show(bool fly) override;

  // However it closes, the frame rate goes back to its cap.
  void Hide() override;
  void SilentHide() override;

  void Build() override;

 private:
  Sequence Fill(std::vector<std::string> ids);
  void EndFilling();

  Handle<EquipmentCardList> goContainer;
  Handle<DialogSelectEquipmentDetailItem> goEquipOrigin;
  Handle<Object> goOriginFrame;
  Handle<Object> goNothingWorn;
  Handle<Object> goEmpty;
  Handle<IDialogChangeEquipmentHandler> cb_;
};
