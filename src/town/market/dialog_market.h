// The market tab: the way to the black market, and the town's two one-time offers.
#pragma once

#include "shell/dialog.h"

class DialogMarket : public DialogOf<DialogMarket> {
 public:
  void OpenBlackMarket();

  void Build() override;
};
