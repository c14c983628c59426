/*
 * Runs the altar where curse items are unlocked, enhanced and reset. Select marks a tile, points
 * the detail card at an unlocked item and has SetUI choose the buttons. Each action asks for its
 * price first and goes on in a callback. The callbacks carry the item's id, because the selection
 * may have changed by the time of the answer, and CanTakeRes is asked before resources are taken.
 * A completed action saves the game and selects the item again, which redraws tiles and card.
 */
#include "town/curse/dialog_curse_equip.h"

#include <algorithm>

#include "economy/curse_equipment.h"
#include "economy/game_data.h"
#include "economy/storage.h"
#include "engine/ui/label.h"
#include "shell/dialogs/dialog_alert.h"
#include "shell/dialogs/dialog_ask_take.h"
#include "shell/dialogs/dialog_confirm.h"
#include "shell/dialogs/dialog_select.h"
#include "tables/equipment_helper.h"
#include "tables/ids.h"
#include "tables/lang_helper.h"
#include "town/curse/curse_equip_item.h"
#include "town/equipment/dialog_select_equipment_detail_item.h"

namespace {

// DrawOffers repeats until it has this many different words, so at least three must exist for the
// level and type it is given.
constexpr int kOffers = 3;

// Different words, so that the choice is a real one.
std::vector<std::string> DrawOffers(int level, const std::string& equipmentType) {
  std::vector<std::string> offers;
  // A word already on offer is drawn again: A, A, B, C takes four draws and offers A, B, C.
  while (std::ssize(offers) < kOffers) {
    std::string word = GameHelper::GetRandomCurseBuff(level, equipmentType);
    if (std::ranges::find(offers, word) == offers.end()) offers.push_back(std::move(word));
  }
  return offers;
}

}  // namespace

void DialogCurseEquip::Enter() {
  if (GameData::main->stageDone >= StageId::kLastMain) {
    main->Show();
  } else {
    DialogAlert::main->Show(LangHelper::GetString("wd_finish_all_to_open"));
  }
}

void DialogCurseEquip::Show() {
  // When the base class declines to show the dialog, rows and selection stay as they are.
  if (!Dialog::Show(false)) return;
  contentList->DestroyChildren();
  for (const std::string& id : EquipmentHelper::listCursedEquip)
    contentList->Instantiate<CurseEquipItem>().SetEquip(id);
  // Cleared before SetUI, which would otherwise show buttons for the item selected last time.
  selectedEquipId.clear();
  SetUI();
}

// Null when the selection has no entry in dictCurseEquip, as with a sealed item.
std::shared_ptr<CurseEquip> DialogCurseEquip::Owned() const {
  const auto owned = GameData::dictCurseEquip.find(selectedEquipId);
  return owned == GameData::dictCurseEquip.end() ? nullptr : owned->second;
}

void DialogCurseEquip::Select(const std::string& eid) {
  // Every tile is told, so that the old mark goes and each tile redraws its lock and level.
  for (const auto& row : contentList->Children()) row->Get<CurseEquipItem>()->SetHighlight(eid);
  selectedEquipId = eid;
  // For a sealed item the card keeps its former content, which SetUI hides.
  if (Owned()) {
    DialogSelectEquipmentDetailItem& card = *equipDetailItem;
    card.eid = eid;
    card.showInventInfo = false;
    card.showProduceInfo = false;
    card.showQuestMark = false;
    card.showLeft = false;
    card.cb = nullptr;
    card.bShowDetail = true;
    // Enhancing leaves the id the same, and the card rebuilds by itself only for a new id or
    // language.
    card.needRefresh = true;
  }
  SetUI();
}

// With nothing selected there are no buttons, only the hint to choose. A sealed item gets the
// unlock button; an unlocked one gets the enhance button and, above level 0, the reset.
void DialogCurseEquip::SetUI() {
  Dialog::SetUI();
  const std::shared_ptr<CurseEquip> owned = Owned();
  const bool selected = !selectedEquipId.empty();
  goButtonUnlock->SetActive(selected && !owned);
  goButtonUpgrade->SetActive(owned != nullptr);
  goButtonDowngrade->SetActive(owned && owned->enhanceLevel > 0);
  svDetail->SetActive(owned != nullptr);
  goTextHint->GetObject().SetActive(!owned);
  goTextHint->SetText(LangHelper::GetString(selected ? "curse_sealed" : "curse_choose"));
  if (owned) goTextLevel->SetText("+" + std::to_string(owned->enhanceLevel));
}

void DialogCurseEquip::Unlock() {
  if (selectedEquipId.empty()) return;
  DialogAskTake::main->Show(LangHelper::GetString("unlock_need"), GameHelper::GetCurseEquipUnlockRes(selectedEquipId),
                            0, Weak([this, eid = selectedEquipId](bool yes) { AnswerUnlock(eid, yes); }));
}

void DialogCurseEquip::AnswerUnlock(const std::string& eid, bool yes) {
  // Worked out from the id again and tested, since resources may have changed while the question
  // was open.
  const DictInt cost = GameHelper::GetCurseEquipUnlockRes(eid);
  if (yes && GameHelper::CanTakeRes(cost)) {
    GameHelper::TakeRes(cost);
    GameHelper::UnlockCurseEquip(eid);
    Select(eid);
  }
  DialogAskTake::main->Hide();
  SetUI();
  GameData::Save();
}

void DialogCurseEquip::Upgrade() {
  const std::shared_ptr<CurseEquip> owned = Owned();
  if (!owned) return;
  DialogAskTake::main->Show(LangHelper::GetString("upgrade_need"),
                            GameHelper::GetCurseEquipUpgradeRes(owned->id, owned->enhanceLevel), 0,
                            Weak([this, eid = owned->id](bool yes) { AnswerUpgrade(eid, yes); }));
}

// The price buys the draw: it is paid, the three offers drawn and shown and the game saved in one frame, so that a
// game killed while they wait finds the file as closing them would leave it. The pick adds the level and its word.
void DialogCurseEquip::AnswerUpgrade(const std::string& eid, bool yes) {
  DialogAskTake::main->Hide();
  const auto owned = GameData::dictCurseEquip.find(eid);
  if (yes && owned != GameData::dictCurseEquip.end()) {
    // Price and offers both go by the level before the enhancement, which rises only after the
    // pick: going from +2 to +3 uses level 2.
    const DictInt cost = GameHelper::GetCurseEquipUpgradeRes(eid, owned->second->enhanceLevel);
    if (GameHelper::CanTakeRes(cost)) {
      GameHelper::TakeRes(cost);
      const auto record = EquipmentHelper::GetTableRecord(eid);
      std::vector<std::string> offers = DrawOffers(owned->second->enhanceLevel, record ? record->equipmentType : "");
      // The callback keeps its own copy of the offers, as the local list is gone by the time of
      // the pick and the index counts in the order shown.
      DialogSelect::main->Show(offers, LangHelper::GetString("please_select"),
                               Weak([this, eid, offers, game = GameData::generation](int index) {
                                 // Not into a game that a load has put in place of the one that paid.
                                 if (GameData::generation == game) Enhance(eid, offers.at(index));
                               }));
    }
  }
  SetUI();
  GameData::Save();
}

// Level and word are added together, and the price has been paid by then, so none is taken here.
// If the item is gone nothing happens.
void DialogCurseEquip::Enhance(const std::string& eid, const std::string& word) {
  const auto owned = GameData::dictCurseEquip.find(eid);
  if (owned == GameData::dictCurseEquip.end()) return;
  CurseEquip& piece = *owned->second;
  ++piece.enhanceLevel;
  piece.listWords.push_back(word);
  EquipmentHelper::SetNeedUpdate(eid);
  GameData::Save();
  Select(eid);
}

void DialogCurseEquip::DownGrade() {
  const std::shared_ptr<CurseEquip> owned = Owned();
  if (!owned) return;
  // Worked out once and carried through both questions, so Reset charges the amount the player was
  // shown.
  DictInt cost = GameHelper::GetCurseEquipDowngradeRes(owned->id, owned->enhanceLevel);
  DialogAskTake::main->Show(LangHelper::GetString("downgrade_need"), DictInt(cost), 0,
                            Weak([this, eid = owned->id, cost](bool yes) { AnswerDownGrade(eid, cost, yes); }));
}

// The first yes only leads to a second question; nothing is taken before Reset.
void DialogCurseEquip::AnswerDownGrade(const std::string& eid, DictInt cost, bool yes) {
  DialogAskTake::main->Hide();
  if (!yes) return;
  DialogConfirm::main->Show(LangHelper::GetString("downgrade_all"),
                            Weak([this, eid, cost = std::move(cost)] { Reset(eid, cost); }));
}

void DialogCurseEquip::Reset(const std::string& eid, const DictInt& cost) {
  const auto owned = GameData::dictCurseEquip.find(eid);
  // The stones are checked again, so that a reset is never had for less than its price.
  if (owned == GameData::dictCurseEquip.end() || !GameHelper::CanTakeRes(cost)) return;
  GameHelper::TakeRes(cost);
  // Drops to 0 from any level in one step, and the words go with it: a +5 item loses all five
  // levels for the one price.
  owned->second->enhanceLevel = 0;
  owned->second->listWords.clear();
  EquipmentHelper::SetNeedUpdate(eid);
  SetUI();
  GameData::Save();
  Select(eid);
}
