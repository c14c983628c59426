// A message with one OK button.
#pragma once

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

  // The OK button: tells the handler, then hides.
  void Hide() override;

  // Without the answer, which belongs to the game and the moment that the alert was shown in.
  void Dismiss() override;

 private:
  Handle<Label> goText;
  Handle<IDialogAlertOK> cb_;
  std::string id_;
};
