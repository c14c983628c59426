// The town's tutorial and its one-off messages. How far they have got is kept in the game's flags.
#pragma once

#include "shell/dialogs/dialog_confirm.h"

class PlayerGuide : public Component,
                    public DialogConfirm::IDialogConfirmNoHandler,
                    public DialogConfirm::IDialogConfirmYesHandler {
 public:
  static bool IsSkipped();
  static void Skip();
  static void Restart();

  void Update() override;
  void OnNo(const std::string& callId) override;
  void OnYes(const std::string& callId) override;
};
