// The monster card, opened by holding a finger on a revealed monster.
#pragma once

#include <memory>

#include "shell/dialog.h"

class Monster;
class MonsterInfoCtrl;

class DialogMonsterDetail : public DialogOf<DialogMonsterDetail> {
 public:
  Handle<MonsterInfoCtrl> monsterInfo;

  void Show(std::shared_ptr<Monster> monster);

  void Build() override;
};
