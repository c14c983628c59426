/*
 * Sets the framed picture beside the text, under the object's name as title.
 */
#include "expedition/views/dialog_interaction_dialog.h"
#include "shell/theme/theme.h"

void DialogInteractionDialog::Build() {
  Window(*this, Title().LINK(goTextName),
         Row({Framed(Picture().LINK(goImage), 120), Body().Grow().LINK(goTextDetail)}).Across(Align::start));
}
