// The words of the floor that act on the party, and the party's buffs with their turns left.
#pragma once

#include "shell/dialog.h"

class DialogTeamDetail : public DialogOf<DialogTeamDetail> {
 public:
  Handle<Object> goContainer;

  void SetUI() override;

  void Build() override;
};
