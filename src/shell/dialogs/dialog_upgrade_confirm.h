// Asks whether to upgrade something by one level, or announces that it has been, with its values before and after.
#pragma once

#include <string>
#include <vector>

#include "shell/dialog.h"

class FormUpgradeContent;
class Label;

class DialogUpgradeConfirm : public DialogOf<DialogUpgradeConfirm> {
 public:
  using Texts = std::vector<std::string>;

  // Both are called after the dialog has closed.
  class IDialogUpgradeConfirmYesHandler {
   public:
    virtual ~IDialogUpgradeConfirmYesHandler() = default;
    virtual void OnYes(const std::string& callId) = 0;
  };

  class IDialogUpgradeConfirmNoHandler {
   public:
    virtual ~IDialogUpgradeConfirmNoHandler() = default;
    virtual void OnNo(const std::string& callId) = 0;
  };

  // `level` is the one before the upgrade. A dialog that is already open keeps its texts and takes the handlers.
  void Show(int level, int cost, const Texts& listLabels, const Texts& listValues, const Texts& listNewValues,
            Handle<IDialogUpgradeConfirmYesHandler> cby, const std::string& callId,
            Handle<IDialogUpgradeConfirmNoHandler> cbn = nullptr);
  void ShowUpgradeFinish(int level, const Texts& listLabels, const Texts& listValues, const Texts& listNewValues);

  void ClickYes();
  void ClickNo();

  void Build() override;

 private:
  bool Open(int level, bool finished);

  Handle<Label> goTextFrom;
  Handle<Label> goTextTo;
  Handle<FormUpgradeContent> goFormUpgradeContent;
  Handle<Object> goMoney;
  Handle<Label> goTextMoney;
  Handle<Object> goTextFinishInfo;
  Handle<Object> buttonOK;
  Handle<Object> buttonYes;
  Handle<Object> buttonNo;
  Handle<IDialogUpgradeConfirmYesHandler> cby_;
  Handle<IDialogUpgradeConfirmNoHandler> cbn_;
  std::string cid_;
};
