/*
 * Builds the option row and the window around the rows, whose container stays empty until Show
 * fills it.
 */
#include "shell/dialogs/dialog_select.h"
#include "shell/theme/theme.h"

void DialogSelectItem::Build() {
  Compose(*this, Card(Row({Paragraph().Grow().LINK(goText)})).Edge(Palette::kLine).MinHeight(Metrics::kTouchTarget));
}

void DialogSelect::Build() {
  Window(*this, Title().LINK(goTextTitle), Scroll(Column().LINK(goContainer)).LINK(goScroll));
}
