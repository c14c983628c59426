// The panels of the buildings that only give: the inn, the theatre, the warehouse and the six producers.
#pragma once

#include <array>

#include "shell/dialog.h"
#include "tables/ids.h"

class BuildingBaseBar;

// One building: its bar with what it gives at its level, and a word on what it is for.
class BuildingPanel : public Dialog {
 public:
  void Build() override;
  void Update() override;

 protected:
  virtual const char* BuildingId() const = 0;

 private:
  Handle<Object> svContent;
  Handle<BuildingBaseBar> goBuildingBaseBar;
};

class DialogLvdian : public DialogOf<DialogLvdian, BuildingPanel> {
  const char* BuildingId() const override { return Building::kInn; }
};

class DialogJuyuan : public DialogOf<DialogJuyuan, BuildingPanel> {
  const char* BuildingId() const override { return Building::kTheatre; }
};

class DialogHub : public DialogOf<DialogHub, BuildingPanel> {
  const char* BuildingId() const override { return Building::kWarehouse; }
};

// All six producers of base materials in one panel, a bar for each.
class DialogMine : public DialogOf<DialogMine> {
 public:
  void Build() override;
  void Update() override;

 private:
  // In the order of GameHelper::GetProducers: mine, wood, cloth, leather, herb, food.
  std::array<Handle<BuildingBaseBar>, 6> goBuildingBaseBars;
};

// Nothing opens it: it neither registers as a dialog nor does anything in its steps.
class DialogBuyBC : public Dialog {
 public:
  void Start() override {}
  void Update() override {}
};
