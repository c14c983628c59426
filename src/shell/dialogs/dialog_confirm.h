// A question with Yes and No. The answer comes after the dialog has closed, so a handler may ask again.
#pragma once

#include <functional>
#include <string>

#include "shell/dialog.h"

class Label;

class DialogConfirm : public DialogOf<DialogConfirm> {
 public:
  class IDialogConfirmYesHandler {
   public:
    virtual ~IDialogConfirmYesHandler() = default;
    virtual void OnYes(const std::string& callId) = 0;
  };

  class IDialogConfirmNoHandler {
   public:
    virtual ~IDialogConfirmNoHandler() = default;
    virtual void OnNo(const std::string& callId) = 0;
  };

  void Show(const std::string& text, Handle<IDialogConfirmYesHandler> cby, const std::string& callId,
            Handle<IDialogConfirmNoHandler> cbn = nullptr);

  // A callback that captures `this` is wrapped in Weak.
  void Show(const std::string& text, std::function<void()> acby, std::function<void()> acbn = {});

  void ClickYes();
  void ClickNo();

  void Build() override;

 private:
  Handle<Label> goText;
  std::function<void()> onYes_;
  std::function<void()> onNo_;
};
