/*
 * Hands each bar its building's current record at every update, so levels and stocks stay fresh
 * while a panel is open.
 */
#include "town/buildings/building_panels.h"

#include "economy/buildings.h"
#include "economy/game_data.h"
#include "town/buildings/building_base_bar.h"

void BuildingPanel::Update() {
  Dialog::Update();
  goBuildingBaseBar->ShowWithFacts(GameData::GetBuildingData(BuildingId()));
}

void DialogMine::Update() {
  Dialog::Update();
  const auto producers = GameHelper::GetProducers();
  // Bounded by both lists, as bars and producers are paired by index.
  for (std::size_t i = 0; i < goBuildingBaseBars.size() && i < producers.size(); ++i) {
    goBuildingBaseBars[i]->ShowWithFacts(GameData::GetBuildingData(producers[i].buildingId));
  }
}
