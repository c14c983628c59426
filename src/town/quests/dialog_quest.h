// The quests tab: every open delivery quest, one row each; a row opens its details.
#pragma once

#include "shell/dialog.h"
#include "town/quests/dialog_quest_item.h"

class DialogQuest : public DialogOf<DialogQuest>, public DialogQuestItem::IDialogQuestItemHandler {
 public:
  void OnClick(std::shared_ptr<Quest> quest) override;

  void Build() override;
  void Update() override;

 private:
  Handle<Object> goContainer;
  Handle<Object> goEmpty;
};
