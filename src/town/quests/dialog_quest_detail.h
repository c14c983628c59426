// One delivery quest in full, with handing it in, giving it up for a new one and buying it another day.
#pragma once

#include <memory>

#include "economy/records.h"
#include "shell/dialog.h"
#include "shell/dialogs/dialog_confirm.h"

class Image;
class Label;
class RarityFrame;

class DialogQuestDetail : public DialogOf<DialogQuestDetail>, public DialogConfirm::IDialogConfirmYesHandler {
 public:
  static constexpr char kFinish[] = "quest_finish";
  static constexpr char kGiveUp[] = "quest_giveup";

  void Show(std::shared_ptr<Quest> shown);

  void SetUI() override;
  void Update() override;

  void Finish();
  void GiveUp();
  void Extend();

  void OnYes(const std::string& callId) override;

  void Build() override;

 private:
  // A quest that has left the board closes the dialog, and nothing is done with it.
  bool CloseIfGone();
  void ConfirmExtend();

  std::shared_ptr<Quest> quest;
  Handle<Label> goTitle;
  Handle<Label> goDesc;
  Handle<RarityFrame> goImageRareReward;
  Handle<Image> goImageReward;
  Handle<Label> goTextReward;
  Handle<RarityFrame> goImageRareNeed;
  Handle<Image> goImageNeed;
  Handle<Label> goTextNeed;
  Handle<Object> goButtonFinish;
};
