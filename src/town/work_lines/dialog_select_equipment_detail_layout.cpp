/*
 * Builds the picker window: a row with the filter text and three filter buttons, above a scrolling
 * list of cards. The card list gets the dialog as its callback target, and the buttons call
 * straight into it.
 */
#include "shell/theme/theme.h"
#include "town/equipment/equipment_card_list.h"
#include "town/work_lines/dialog_select_equipment_detail.h"

void DialogSelectEquipmentDetail::Build() {
  Node filters = Row({
      Pill(Figure().LINK(goTextFilter)),
      Spacer(),
      Compact(QuietButton("ui_pick_batch")).OnClick("ShowBatch", [this] { ShowBatch(); }).LINK(goButtonShowBatch),
      Compact(QuietButton("ui_pick_rare")).OnClick("ShowRare", [this] { ShowRare(); }).LINK(goButtonShowRare),
      Compact(QuietButton("ui_pick_all")).OnClick("ShowAll", [this] { ShowAll(); }).LINK(goButtonShowAll),
  });
  Node list = Column({
      EmptyNote("").LINK(goTextEmpty),
      Make<EquipmentCardList>()
          .Set<EquipmentCardList>([this](EquipmentCardList& cards) { cards.cb = this; })
          .LINK(goContainer),
  });
  // Only the list goes into the scroll area, so the filter row stays in reach while the cards
  // move.
  Window(*this, Title().LINK(goTitle), CloseButton().OnClick("Hide1", [this] { Hide1(); }),
         Column({filters.Gap(Metrics::kSmallGap), Scroll(std::move(list))}));
}
