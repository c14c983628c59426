/*
 * Lays out both panels alike: the building's bar, then a scrolled group of work lines that Update
 * fills.
 */
#include "shell/theme/theme.h"
#include "town/buildings/building_base_bar.h"
#include "town/buildings/dialog_factory.h"
#include "town/work_lines/work_line_group.h"

void DialogWorkshop::Build() {
  BuildingWindow(*this, goBuildingBaseBar, {Scroll(Make<WorkLineGroup>().LINK(goInventLines))});
}

void DialogFactory::Build() {
  BuildingWindow(*this, goBuildingBaseBar, {Scroll(Make<WorkLineGroup>().LINK(goProduceLines))});
}
