/*
 * Builds a titled window whose text scrolls when it is long.
 */
#include "shell/dialogs/dialog_notice.h"
#include "shell/theme/theme.h"

void DialogNotice::Build() { Window(*this, Title("ui_notice"), Scroll(Card(Column({Body().LINK(goText)})))); }
