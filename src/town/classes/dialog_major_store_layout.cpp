/*
 * Builds the class store window, whose scrolled column holds the empty note and the container that
 * Update fills with cards.
 */
#include "shell/theme/theme.h"
#include "town/classes/dialog_major_store.h"
#include "town/hud/ui_adapter.h"

void DialogMajorStore::Build() {
  Window(*this, Row({Title("b_zhiye").Grow(), Make<UIAdapter>()}),
         Scroll(Column({
             EmptyNote("major_none_on_offer").LINK(goEmpty),
             Column().LINK(goContainer),
         })));
}
