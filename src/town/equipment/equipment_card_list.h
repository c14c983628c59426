// A column of equipment cards for a scroll view, which keeps real cards only near the screen.
//
//   Scroll(Make<EquipmentCardList>().LINK(goContainer))
#pragma once

#include "town/equipment/dialog_select_equipment_detail_item.h"

class EquipmentCardList : public Component {
 public:
  // More than the screen holds. A filling that adds this many before its first wait shows no gap.
  static constexpr int kScreenful = 8;

  // The handler of every card.
  Handle<DialogSelectEquipmentDetailItem::IDialogSelectEquipmentDetailItemHandler> cb;

  int Count() const;

  // Also scrolls back to the top.
  void Clear();

  // The first fourteen entries start as cards, the later ones as placeholders.
  void Add(const EquipmentCardSettings& settings);

  // Swaps cards and placeholders by their distance from the screen. The list binds it to its scroll view itself.
  void ScrollValueChange();

  void Build() override;
  void Start() override;

 private:
  Object& AddCard(const EquipmentCardSettings& settings);
  Object& AddPlaceholder(const EquipmentCardSettings& settings, float height);
};
