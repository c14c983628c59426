#include "town/work_lines/work_line_group.h"

#include "engine/object.h"
#include "shell/theme/palette.h"
#include "town/work_lines/work_line_item.h"

void WorkLineGroup::Build() {
  LayoutStyle& style = GetObject().EditStyle();
  style.arrangement = Arrangement::column;
  style.gap = Metrics::kGap;
}

void WorkLineGroup::Update() {
  Object& group = GetObject();
  // A new count rebuilds the rows in list order; otherwise they are only given their records again.
  if (group.ChildCount() != static_cast<int>(listWorkLines.size())) {
    group.DestroyChildren();
    for (std::size_t i = 0; i < listWorkLines.size(); ++i) group.Instantiate<WorkLineItem>();
  }
  for (int i = 0; i < group.ChildCount(); ++i) group.Child(i).Get<WorkLineItem>()->workLine = listWorkLines[i];
}
