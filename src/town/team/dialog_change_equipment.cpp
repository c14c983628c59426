#include "town/team/dialog_change_equipment.h"

#include "engine/frame_time.h"
#include "town/equipment/equipment_card_list.h"
#include "town/team/dialog_form_team.h"

namespace {

// The first cards open with their details, the rest as one line each.
constexpr int kDetailedCards = 3;

void ShowFormTeam(bool shown) {
  if (DialogFormTeam::main) DialogFormTeam::main->SetActive(shown);
}

}  // namespace

void DialogChangeEquipment::Show(std::vector<std::string> listEquips, const std::string& eidOrigin,
                                 Handle<IDialogChangeEquipmentHandler> cb) {
  cb_ = cb;
  goEquipOrigin->eid = eidOrigin;
  goEquipOrigin->cb = nullptr;
  goOriginFrame->SetActive(!eidOrigin.empty());
  goNothingWorn->SetActive(eidOrigin.empty());
  goEmpty->SetActive(listEquips.empty());
  Show(false);
  StopAllSequences();
  StartSequence(Fill(std::move(listEquips)));
}

bool DialogChangeEquipment::Show(bool fly) {
  ShowFormTeam(false);
  return Dialog::Show(fly);
}

Sequence DialogChangeEquipment::Fill(std::vector<std::string> ids) {
  Time::SetTargetFrameRate(Time::kUncapped);
  goContainer->Clear();
  int counter = 0;
  for (const std::string& id : ids) {
    goContainer->Add({.eid = id, .showLeft = true, .bShowDetail = counter < kDetailedCards});
    // A screenful comes at once, so that the list never opens empty; the rest one a frame.
    if (++counter >= EquipmentCardList::kScreenful) co_await NextFrame();
  }
  EndFilling();
}

void DialogChangeEquipment::EndFilling() { Time::SetTargetFrameRate(Time::kNormalFrameRate); }

void DialogChangeEquipment::OnSelect(const std::string& equipmentId) {
  const std::string chosen = equipmentId;  // The card that passed it goes with the list.
  Hide1();
  if (cb_) cb_->Select(chosen);
}

void DialogChangeEquipment::UnEquip() {
  Hide1();
  if (cb_) cb_->UnEquip();
}

void DialogChangeEquipment::Hide1() {
  Hide();
  ShowFormTeam(true);
}

void DialogChangeEquipment::Hide() {
  StopAllSequences();
  EndFilling();
  Dialog::Hide();
}

void DialogChangeEquipment::SilentHide() {
  StopAllSequences();
  EndFilling();
  Dialog::SilentHide();
}
