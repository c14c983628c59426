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
  void Hide() override;

 private:
  Handle<Label> goText;
  Handle<IDialogAlertOK> cb_;
  std::string id_;
};
