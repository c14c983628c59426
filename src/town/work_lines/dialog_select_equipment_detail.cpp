/*
 * Offers the pieces that a work line can invent or produce, and reports the choice to the handler
 * given to Show. Show puts the open building panel away, and SetUI collects the candidates and
 * fills the list over several frames. A chosen invention is reported at once; a product first goes
 * to DialogSelectProduceNum, which answers through the second OnSelect. Every refill or closing
 * passes through StopFilling, because a running fill also holds the frame rate uncapped.
 */
#include "town/work_lines/dialog_select_equipment_detail.h"

#include <algorithm>

#include "economy/game_data.h"
#include "economy/quests.h"
#include "economy/work_lines.h"
#include "engine/frame_time.h"
#include "engine/ui/label.h"
#include "shell/theme/buttons.h"
#include "tables/lang_helper.h"
#include "town/buildings/dialog_factory.h"
#include "town/equipment/equipment_card_list.h"

namespace {

using Type = WorkLine::WorkLineType;

// A frame rate of no cap, while the list fills.
constexpr int kUncapped = -1;

// With no filter everything passes, even an id without a record; with one, such an id is dropped.
// If both flags are set, batch wins.
bool PassesFilter(const std::string& id, bool batch, bool rare) {
  if (!batch && !rare) return true;
  const auto item = EquipmentHelper::GetEquipmentData(id);
  return item && (batch ? item->batch : !item->batch);
}

bool IsOnAnInventionLine(const std::string& id) {
  return std::ranges::any_of(GameData::main->listInventLines,
                             [&id](const auto& line) { return line->equitmentId == id; });
}

}  // namespace

void DialogSelectEquipmentDetail::Show(std::shared_ptr<WorkLine> line,
                                       Handle<IDialogSelectEquipmentDetailHandler> handler) {
  cb = handler;
  workline = std::move(line);
  // Only put away, not hidden: the panel keeps its step of the input lock, and is still shown.
  if (DialogFactory::main && DialogFactory::main->isShow) {
    DialogFactory::main->SetActive(false);
    isFac = true;
  } else if (DialogWorkshop::main && DialogWorkshop::main->isShow) {
    DialogWorkshop::main->SetActive(false);
    isFac = false;
  }
  // Cleared before the dialog opens, so each visit starts with the full list.
  bShowBatch = bShowRare = false;
  Dialog::Show(false);
}

bool DialogSelectEquipmentDetail::IsInvention() const { return workline && workline->workLineType == Type::invent; }

void DialogSelectEquipmentDetail::SetFilter(bool batch, bool rare) {
  bShowBatch = batch;
  bShowRare = rare;
  SetUI();
}

void DialogSelectEquipmentDetail::SetUI() {
  // A fill still under way must end first, or both would add cards to the same list.
  StopFilling();
  Dialog::SetUI();
  if (workline) StartSequence(Fill(Candidates()));
}

// Unless it is an invention, workline is read without a test, so callers check it first. Pieces
// already on an invention line are not offered again.
std::vector<std::string> DialogSelectEquipmentDetail::Candidates() const {
  std::vector<std::string> ids;
  if (IsInvention()) {
    for (std::string& id : GameHelper::GetAvailableInvent()) {
      if (!IsOnAnInventionLine(id)) ids.push_back(std::move(id));
    }
  } else {
    ids = GameHelper::GetAvailableProduce(workline->storeType);
  }
  std::erase_if(ids, [this](const std::string& id) { return !PassesFilter(id, bShowBatch, bShowRare); });
  return ids;
}

// Takes the ids by value, because the coroutine runs on after its caller has returned.
Sequence DialogSelectEquipmentDetail::Fill(std::vector<std::string> ids) {
  filling_ = true;
  // Past the first screenful one card comes per frame, so a higher frame rate fills the list
  // sooner.
  Time::SetTargetFrameRate(kUncapped);
  goContainer->Clear();
  goTextEmpty->SetActive(ids.empty());
  EquipmentCardSettings settings;
  settings.bShowDetail = false;
  settings.showInventInfo = IsInvention();
  settings.showProduceInfo = !IsInvention();
  settings.showLeft = !IsInvention();
  for (const std::string& id : ids) {
    settings.eid = id;
    settings.showQuestMark = GameHelper::IsQuestItem(id, false);
    goContainer->Add(settings);
    // The first screenful comes at once, so that the list never opens empty.
    if (goContainer->Count() >= EquipmentCardList::kScreenful) co_await NextFrame();
  }
  filling_ = false;
  Time::SetTargetFrameRate(Time::kNormalFrameRate);
}

// A stopped sequence never reaches its own last lines, so the normal frame rate and the flag are
// restored here.
void DialogSelectEquipmentDetail::StopFilling() {
  StopAllSequences();
  if (filling_) Time::SetTargetFrameRate(Time::kNormalFrameRate);
  filling_ = false;
}

void DialogSelectEquipmentDetail::Hide() {
  StopFilling();
  Dialog::Hide();
}

void DialogSelectEquipmentDetail::SilentHide() {
  StopFilling();
  Dialog::SilentHide();
}

// Unlike Hide, this also brings back the building panel that Show put away.
void DialogSelectEquipmentDetail::Hide1() {
  Hide();
  Dialog* host = isFac ? static_cast<Dialog*>(DialogFactory::main.Get()) : DialogWorkshop::main.Get();
  // A host that was closed meanwhile stays closed.
  if (host && host->isShow) host->SetActive(true);
}

// For a product this only asks how many; the picker stays open until the answer arrives in the
// other OnSelect.
void DialogSelectEquipmentDetail::OnSelect(const std::string& equipmentId) {
  if (!workline) return;
  if (!IsInvention()) return DialogSelectProduceNum::main->Show(equipmentId, workline, this);
  // The card shows in its colours what is short; the picker stays open.
  if (!GameHelper::CheckInvent(equipmentId)) return;
  if (cb) cb->OnSelectedEquipment(equipmentId, 1);
  Hide1();
}

void DialogSelectEquipmentDetail::OnSelect(const std::string& equipmentId, int num) {
  // Held in a local, so the answer does not depend on what closing does to cb.
  const auto answer = cb;
  Hide1();
  if (answer) answer->OnSelectedEquipment(equipmentId, num);
}

void DialogSelectEquipmentDetail::Update() {
  Dialog::Update();
  const bool invention = IsInvention();
  goTitle->SetText(LangHelper::GetString(invention ? "ui_pick_invent" : "ui_pick_produce"));
  goTextEmpty->SetText(LangHelper::GetString(invention ? "ui_pick_none_invent" : "ui_pick_none_produce"));
  // Each button hides while its own filter is on. With no filter, batch and rare are offered and
  // all is hidden.
  goButtonShowBatch->SetActive(!bShowBatch);
  goButtonShowRare->SetActive(bShowBatch || !bShowRare);
  goButtonShowAll->SetActive(bShowBatch || bShowRare);
  goTextFilter->SetText(LangHelper::GetString(bShowBatch  ? "ui_pick_batch"
                                              : bShowRare ? "ui_pick_rare"
                                                          : "ui_pick_all"));
}
