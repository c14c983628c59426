/*
 * Lays out the quests tab: a scroll with the empty note above the rows.
 */
#include "shell/theme/theme.h"
#include "town/quests/dialog_quest.h"

void DialogQuest::Build() {
  Window(*this, Title("ui_tab_quests"),
         Scroll(Column({
             EmptyNote("quest_none").LINK(goEmpty),
             Column().LINK(goContainer),
         })));
}
