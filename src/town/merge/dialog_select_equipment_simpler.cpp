/*
 * Shows the caller's ids as cards, filtered by rarity, and hands the tapped id back through a
 * callback. SetUI restarts the Fill sequence, and SwitchFilt goes through it too, so a changed
 * filter rebuilds the whole list.
 */
#include "town/merge/dialog_select_equipment_simpler.h"

#include "economy/quests.h"
#include "shell/theme/buttons.h"
#include "tables/equipment_helper.h"
#include "tables/lang_helper.h"
#include "town/equipment/equipment_card_list.h"

namespace {

// By filter: the name of the rarity that is shown.
constexpr const char* kFilterKeys[] = {"normal", "good", "rare", "epic"};
constexpr int kFilterCount = std::ssize(kFilterKeys);

constexpr int kCardsByFrame = 5;

}  // namespace

void DialogSelectEquipmentSimpler::Show(std::vector<std::string> list, std::function<void(const std::string&)> cb) {
  list_ = std::move(list);
  cb_ = std::move(cb);
  Dialog::Show(false);
}

void DialogSelectEquipmentSimpler::SetUI() {
  Dialog::SetUI();
  // An earlier fill may still be waiting for a frame; left running, it would add its cards to the
  // new list.
  StopAllSequences();
  StartSequence(Fill());
}

void DialogSelectEquipmentSimpler::SwitchFilt() {
  // The remainder wraps the filter from 3 back to 0.
  filtType = (filtType + 1) % kFilterCount;
  SetUI();
}

Sequence DialogSelectEquipmentSimpler::Fill() {
  filling_ = true;
  svContainer->Clear();
  // A local copy keeps the loop valid if list_ is replaced while the sequence waits.
  const std::vector<std::string> list = list_;
  const int rare = filtType + 1;
  int made = 0;
  for (const std::string& id : list) {
    const auto item = EquipmentHelper::GetEquipmentData(id);
    if (!item || item->rare != rare) continue;
    svContainer->Add({
        .eid = id,
        .showQuestMark = GameHelper::IsQuestItem(id, false),
        .showLeft = true,
        .bShowDetail = false,
    });
    // Spreads the work over frames: with 12 matches it pauses after the 5th and the 10th. Skipped
    // ids do not count.
    if (++made % kCardsByFrame == 0) co_await NextFrame();
  }
  co_await NextFrame();
  filling_ = false;
}

void DialogSelectEquipmentSimpler::OnSelect(const std::string& eid) {
  // Calling a copy keeps the function alive even if the answer replaces cb_.
  if (const auto answer = cb_) answer(eid);
  Hide();
}

void DialogSelectEquipmentSimpler::Update() {
  Dialog::Update();
  goButtonFilt->SetText(LangHelper::GetString(kFilterKeys[filtType]));
  // Waiting for the fill keeps the note from appearing over a list that is still being made.
  goEmptyNote->SetActive(!filling_ && svContainer->Count() == 0);
}
