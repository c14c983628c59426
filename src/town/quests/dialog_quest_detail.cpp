/*
 * Fills the dialog of one delivery quest and carries out its three actions. A button's method
 * checks the quest and asks for confirmation; the answer comes back through OnYes, or
 * ConfirmExtend for an extension, and only there does QuestBoard change anything. The quest may
 * expire while a confirmation is open, so both ends run CloseIfGone before they touch it, which
 * also guards against a null quest.
 */
#include "town/quests/dialog_quest_detail.h"

#include "economy/game_data.h"
#include "economy/storage.h"
#include "shell/dialogs/dialog_alert.h"
#include "shell/dialogs/dialog_gain.h"
#include "shell/theme/theme.h"
#include "shell/widgets/item_look.h"
#include "tables/lang_helper.h"
#include "tables/sound_helper.h"
#include "tables/util.h"
#include "town/quests/quest_board.h"

namespace {

void Alert(std::string_view key) { DialogAlert::main->Show(LangHelper::GetString(key)); }

}  // namespace

// Null leaves the dialog unopened, though the quest held before is dropped.
void DialogQuestDetail::Show(std::shared_ptr<Quest> shown) {
  quest = std::move(shown);
  if (quest) Dialog::Show(false);
}

void DialogQuestDetail::SetUI() {
  Dialog::SetUI();
  if (!quest) return;
  goTitle->SetText(QuestBoard::Title(*quest));
  goDesc->SetText(QuestBoard::Tale(*quest));

  // Each pass writes the same widgets, so they can show a single entry.
  for (const auto& [id, amount] : QuestBoard::Reward(*quest)) {
    const ItemLook reward = ItemLook::Of(id);
    goImageRareReward->rarity = reward.rare;
    goImageReward->sprite = reward.sprite;
    goTextReward->SetText(reward.name + " x " + Util::FormatNumber(amount));
  }
  for (const auto& [id, count] : QuestBoard::Need(*quest)) {
    const ItemLook need = ItemLook::Of(id);
    goImageRareNeed->rarity = need.rare;
    goImageNeed->sprite = need.sprite;
    // The number in storage stands before the slash, written out in full: 3 held of 5 asked reads
    // 3/5.
    goTextNeed->SetText(need.name + " " + std::to_string(GameHelper::GetEquipmentNum(id)) + "/" +
                        Util::FormatNumber(count));
  }
}

void DialogQuestDetail::Update() {
  Dialog::Update();
  if (CloseIfGone()) return;
  goButtonFinish->SetActive(quest->CanFinish());
}

bool DialogQuestDetail::CloseIfGone() {
  if (QuestBoard::IsOpen(quest)) return false;
  SilentHide();
  return true;
}

void DialogQuestDetail::Finish() {
  if (CloseIfGone()) return;
  if (GameHelper::CanTakeEquipment(QuestBoard::Need(*quest))) {
    DialogConfirm::main->Show(LangHelper::GetString("wd_confirm_finish_mission"), this, kFinish);
  } else {
    Alert("wd_not_enough_equipment");
  }
}

void DialogQuestDetail::GiveUp() {
  if (CloseIfGone()) return;
  // One ticket is enough to be asked, but with a price of 2 the answer then ends in the alert of
  // OnYes.
  if (GameData::main->moneyAdv <= 0) {
    Alert("wd_change_mission");
  } else {
    DialogConfirm::main->Show(LangHelper::GetString("wd_confirm_change_mission"), this, kGiveUp);
  }
}

void DialogQuestDetail::Extend() {
  if (CloseIfGone()) return;
  DialogConfirm::main->Show(LangHelper::GetString("wd_extend_mission"), Weak([this] { ConfirmExtend(); }));
}

void DialogQuestDetail::ConfirmExtend() {
  SoundHelper::PlayAudio(Sound::kClick);
  if (CloseIfGone()) return;
  // Changes the quest in place, so it keeps its spot on the board and the dialog stays open.
  if (QuestBoard::Extend(*quest)) {
    GameData::Save();
  } else {
    Alert("wd_not_enough_blackmarket_coupon");
  }
}

void DialogQuestDetail::OnYes(const std::string& callId) {
  if (CloseIfGone()) return;
  if (callId == kFinish) {
    DictInt reward;
    // The goods may have gone since Finish looked, so QuestBoard checks again; on failure nothing
    // is saved and the dialog stays open.
    if (!QuestBoard::Finish(quest, reward)) return Alert("wd_not_enough_equipment");
    SilentHide();
    SoundHelper::PlayAudio(Sound::kQuestDone);
    DialogGain::main->Show(LangHelper::GetString("wd_mission_got"), reward, 0);
  } else if (callId == kGiveUp) {
    if (!QuestBoard::GiveUp(quest)) return Alert("wd_not_enough_blackmarket_coupon");
    SilentHide();
    SoundHelper::PlayAudio(Sound::kRefuse);
  }
  GameData::Save();
}
