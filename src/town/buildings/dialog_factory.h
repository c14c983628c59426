// The panels of the buildings with work lines: the workshop invents, the four factories make.
#pragma once

#include "shell/dialog.h"
#include "tables/equipment_helper.h"

class BuildingBaseBar;
class WorkLineGroup;

class DialogWorkshop : public DialogOf<DialogWorkshop> {
 public:
  void Build() override;
  void Update() override;

 private:
  Handle<BuildingBaseBar> goBuildingBaseBar;
  Handle<WorkLineGroup> goInventLines;
};

// One panel for all four factories; Show says which.
class DialogFactory : public DialogOf<DialogFactory> {
 public:
  using Dialog::Show;
  void Show(EquipmentHelper::StoreType st);

  void Build() override;
  void Update() override;

 private:
  Handle<BuildingBaseBar> goBuildingBaseBar;
  Handle<WorkLineGroup> goProduceLines;
  EquipmentHelper::StoreType storeType = EquipmentHelper::StoreType::weapon;
};
