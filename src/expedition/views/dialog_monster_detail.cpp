/*
 * Hands the monster to the card before opening the dialog around it.
 */
#include "expedition/views/dialog_monster_detail.h"

#include "combat/monster.h"
#include "expedition/views/monster_info_ctrl.h"

void DialogMonsterDetail::Show(std::shared_ptr<Monster> monster) {
  monsterInfo->monster = std::move(monster);
  Dialog::Show(true);
}
