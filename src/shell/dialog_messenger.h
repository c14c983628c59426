// Lets the town's rules speak to the player through the common dialogs of whichever scene is active.
#pragma once

#include "economy/messenger.h"

class DialogMessenger : public Messenger {
 public:
  void Alert(const std::string& text) override;
  bool CanAlert() const override;
  void ShowGain(const std::string& title, const DictInt& items) override;
  void HideAllDialogs() override;
  bool IsTownActive() const override;
};
