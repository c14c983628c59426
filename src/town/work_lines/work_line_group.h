// The lines of a workshop or a factory, one WorkLineItem for each record of the list that its panel hands it.
#pragma once

#include "economy/records.h"
#include "engine/component.h"

class WorkLineGroup : public Widget {
 public:
  // Its panel assigns the live list every frame.
  RecordList<WorkLine> listWorkLines;

  void Build() override;
  void Update() override;
};
