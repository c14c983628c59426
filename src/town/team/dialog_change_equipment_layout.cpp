/*
 * Lays out the window for changing one piece: what is worn, the pieces in storage, and the buttons
 * to keep it or take it off.
 */
#include "shell/theme/theme.h"
#include "town/equipment/equipment_card_list.h"
#include "town/team/dialog_change_equipment.h"

void DialogChangeEquipment::Build() {
  // The gold frame reaches 3 past the card on each side, and its corner radius grows by the same
  // 3.
  Node worn = Column({
      Caption("team_worn_now"),
      Stack({Make<DialogSelectEquipmentDetailItem>().LINK(goEquipOrigin)})
          .Pad(3)
          .Fill(Palette::kGold, Metrics::kCardRadius + 3)
          .LINK(goOriginFrame),
      Card(Row({Caption("team_nothing_worn")})).LINK(goNothingWorn),
  });
  Window(*this, Title("team_change_equipment"), CloseButton().OnClick("Hide1", [this] { Hide1(); }),
         Column({
             worn.Gap(Metrics::kSmallGap),
             Caption("team_in_storage"),
             EmptyNote("team_nothing_fits").LINK(goEmpty),
             Scroll(Make<EquipmentCardList>().LINK(goContainer)),
             ButtonRow({
                 QuietButton("team_keep").OnClick("Hide1", [this] { Hide1(); }),
                 MainButton("team_own_item").OnClick("UnEquip", [this] { UnEquip(); }),
             }),
         }));
  // Set last, because goContainer is linked by the tree above.
  goContainer->cb = this;
}
