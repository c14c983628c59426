/*
 * Puts the monster card in a scrolling window and links it for Show.
 */
#include "expedition/views/dialog_monster_detail.h"
#include "expedition/views/monster_info_ctrl.h"
#include "shell/theme/theme.h"

void DialogMonsterDetail::Build() {
  Window(*this, Title("bv_monster_detail"), Scroll(Make<MonsterInfoCtrl>().LINK(monsterInfo)));
}
