// A message with one OK button.
#pragma once

#include <cstdint>
#include <string>

#include "shell/dialog.h"

class Label;

class DialogAlert : public DialogOf<DialogAlert> {
 public:
  class IDialogAlertOK {
   public:
    virtual ~IDialogAlertOK() = default;
    virtual void OnOK(const std::string& id) = 0;
  };

  // An alert that is already open takes the new text and keeps its handler.
  void Show(const std::string& text, Handle<IDialogAlertOK> cb = nullptr, const std::string& id = "");

  void Build() override;

  // The OK button, and whatever hides every dialog: tells the handler, then hides. Not when a load or a delete has
  // replaced the game that the alert was shown in, since the answer belongs to that game.
  void Hide() override;

 private:
  Handle<Label> goText;
  Handle<IDialogAlertOK> cb_;
  std::string id_;
  std::uint64_t game_ = 0;  // The game that was current when it opened.
};
