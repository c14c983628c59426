#include "town/quests/dialog_quest.h"

#include "economy/game_data.h"
#include "town/quests/dialog_quest_detail.h"

void DialogQuest::Update() {
  Dialog::Update();
  const auto& quests = GameData::main->listQuests;
  // Rebuilt whole when the number changes, as a quest that expires leaves a gap anywhere in the list.
  if (goContainer->ChildCount() != std::ssize(quests)) goContainer->DestroyChildren();
  goContainer->BindRows<DialogQuestItem>(quests.size(), [&](DialogQuestItem& row, std::size_t i) {
    row.quest = quests[i];
    row.cb = this;
  });
  goEmpty->SetActive(quests.empty());
}

void DialogQuest::OnClick(std::shared_ptr<Quest> quest) { DialogQuestDetail::main->Show(std::move(quest)); }
