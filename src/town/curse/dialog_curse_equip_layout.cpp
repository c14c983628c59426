/*
 * Builds the altar window: the grid of items, a hint, the scrolled detail and a row of three
 * buttons. Show fills the grid, and SetUI shows either the hint or the detail, with the buttons
 * that suit the selection.
 */
#include "shell/theme/theme.h"
#include "town/curse/dialog_curse_equip.h"
#include "town/equipment/dialog_select_equipment_detail_item.h"

void DialogCurseEquip::Build() {
  // The level line lies inside the scrolled detail, so hiding svDetail hides it together with the
  // card.
  Node detail = Column({
      Fact("curse_enhance_level", Figure().Tint(Palette::kGold).LINK(goTextLevel)),
      Make<DialogSelectEquipmentDetailItem>().LINK(equipDetailItem),
  });
  Window(*this, Title("b_zuzhou"),
         Column({
             Well(Grid(5).Gap(Metrics::kGap).LINK(contentList)),
             Caption().Centred().LINK(goTextHint),
             Scroll(detail.Gap(Metrics::kSmallGap)).LINK(svDetail),
             ButtonRow({
                 DangerButton("curse_reset").OnClick("DownGrade", [this] { DownGrade(); }).LINK(goButtonDowngrade),
                 MainButton("curse_enhance").OnClick("Upgrade", [this] { Upgrade(); }).LINK(goButtonUpgrade),
                 MainButton("curse_unlock").OnClick("Unlock", [this] { Unlock(); }).LINK(goButtonUnlock),
             }),
         }));
}
