/*
 * Builds the picker with its filter button in the title row and a scrolling card list below.
 */
#include "shell/theme/theme.h"
#include "town/equipment/equipment_card_list.h"
#include "town/merge/dialog_select_equipment_simpler.h"

void DialogSelectEquipmentSimpler::Build() {
  Window(*this,
         Row({
             Title("merge_pick_title").Grow(),
             QuietButton().OnClick("SwitchFilt", [this] { SwitchFilt(); }).MinWidth(150).LINK(goButtonFilt),
         }),
         Column({
             Scroll(Make<EquipmentCardList>().LINK(svContainer)),
             EmptyNote("merge_pick_none").Hidden().LINK(goEmptyNote),
         }));
  // Has to follow Window, which makes the list and links its handle; taps then arrive at OnSelect.
  svContainer->cb = this;
}
