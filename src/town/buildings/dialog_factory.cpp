/*
 * Refreshes the workshop and factory panels at each update with the building's record and its work
 * lines. For a factory, both are looked up by the store type that Show last set.
 */
#include "town/buildings/dialog_factory.h"

#include "economy/buildings.h"
#include "economy/game_data.h"
#include "economy/work_lines.h"
#include "town/buildings/building_base_bar.h"
#include "town/work_lines/work_line_group.h"

void DialogWorkshop::Update() {
  Dialog::Update();
  goBuildingBaseBar->ShowWithFacts(GameData::GetBuildingData(Building::kWorkshop));
  goInventLines->listWorkLines = GameData::main->listInventLines;
}

void DialogFactory::Show(EquipmentHelper::StoreType st) {
  storeType = st;
  Dialog::Show(false);
}

void DialogFactory::Update() {
  Dialog::Update();
  goBuildingBaseBar->ShowWithFacts(GameHelper::GetBuildingDataByStoreType(storeType));
  // A null list becomes an empty one, so no lines of another factory remain.
  const auto* lines = GameHelper::GetListWorkLinesByStoreType(storeType);
  goProduceLines->listWorkLines = lines ? *lines : RecordList<WorkLine>();
}
