/*
 * Lays out the panels: one shared window for the single buildings, which differ by the virtual
 * BuildingId, and a scrolled column of bars for the producers.
 */
#include <fmt/core.h>

#include "economy/buildings.h"
#include "shell/theme/theme.h"
#include "town/buildings/building_base_bar.h"
#include "town/buildings/building_panels.h"

void BuildingPanel::Build() {
  BuildingWindow(*this, goBuildingBaseBar,
                 {Card(Column({Body(fmt::format("bld_note_{}", BuildingId()))})).LINK(svContent)});
}

void DialogMine::Build() {
  Node bars = Column();
  for (std::size_t i = 0; i < goBuildingBaseBars.size(); ++i) {
    // The bars share one handle name, so the producer's id is added to tell them apart.
    bars.Add(Make<BuildingBaseBar>()
                 .Link(goBuildingBaseBars[i], "goBuildingBaseBar")
                 .Name(fmt::format("goBuildingBaseBar:{}", GameHelper::GetProducers()[i].buildingId)));
  }
  Window(*this, Title("bld_producers"), Column({Caption("bld_note_mine"), Scroll(std::move(bars))}));
}
