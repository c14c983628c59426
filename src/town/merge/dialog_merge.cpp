/*
 * Turns copies of one piece of equipment into pieces of the next quality through a series of timed
 * attempts. Select opens the picker, Pick works out how many attempts the stock allows, Choose
 * records the order, and Merge starts the MergeAct sequence that carries it out. Three flags
 * decide which of choosing, starting and cancelling is possible, and Update copies them to the
 * buttons. The count in left survives a cancel, so a later Merge resumes the same order.
 */
#include "town/merge/dialog_merge.h"

#include "economy/buildings.h"
#include "economy/game_data.h"
#include "economy/merge.h"
#include "economy/storage.h"
#include "engine/frame_time.h"
#include "engine/ui/label.h"
#include "shell/dialogs/dialog_select_number.h"
#include "shell/theme/buttons.h"
#include "shell/theme/palette.h"
#include "shell/widgets/active_slider_controler.h"
#include "shell/widgets/item_ctrl.h"
#include "shell/widgets/item_look.h"
#include "tables/ids.h"
#include "tables/lang_helper.h"
#include "tables/sound_helper.h"
#include "tables/sounds.h"
#include "tables/util.h"
#include "town/buildings/building_base_bar.h"
#include "town/merge/dialog_select_equipment_simpler.h"

namespace {

using EquipmentHelper::StoreType;

// Checked before the number is cast to StoreType, so that other values never reach the candidate
// search.
bool IsMergedStoreType(int type) {
  return type == static_cast<int>(StoreType::weapon) || type == static_cast<int>(StoreType::armor) ||
         type == static_cast<int>(StoreType::jewelry);
}

}  // namespace

void DialogMerge::Select(int type) {
  if (!selectEnable || !IsMergedStoreType(type)) return;
  DialogSelectEquipmentSimpler::main->Show(GameHelper::GetMergeCandidates(static_cast<StoreType>(type)),
                                           Weak([this](const std::string& eid) { Pick(eid); }));
}

void DialogMerge::Pick(const std::string& eid) {
  const auto item = EquipmentHelper::GetEquipmentData(eid);
  if (!item) return;
  const int copies = GameHelper::GetMergeCopies(item->rare);
  // Whole attempts only: 7 copies at 3 for each attempt allow 2 and leave 1 over, while 2 copies
  // allow none and end the choice here.
  const int most = GameHelper::GetEquipmentNum(eid) / copies;
  if (most == 0) return;
  DialogSelectNumber::main->Show(
      1, most, Weak([this, eid, copies, rare = item->rare](int count) { Choose(eid, copies, rare, count); }), -1,
      false);
}

void DialogMerge::Choose(const std::string& eid, int copies, int rare, int count) {
  left = count;
  // The rate is fixed when the order is made, unlike the duration, which MergeAct looks up for
  // each attempt.
  rate = GameHelper::GetMergeRate(rare, GameHelper::GetBuildingLevel(Building::kMerge));
  succ = 0;
  fail = 0;
  tempMul = copies;
  tempIdF = eid;
  tempIdT = GameHelper::GetNextQualityId(eid);
  mergeEnable = true;
  goSlider->SetColor(Palette::kBlue);
  goSlider->InitValue(0, 0, 1);
  goFrom->id = tempIdF;
  goFrom->num = tempMul;
  goTo->id = tempIdT;
  goTo->num = 1;
}

void DialogMerge::Merge() {
  if (!mergeEnable || left <= 0) return;
  selectEnable = false;
  // Cleared before the sequence starts, so a second call cannot start another run beside it.
  mergeEnable = false;
  cancelEnable = true;
  StartSequence(MergeAct());
}

Sequence DialogMerge::MergeAct() {
  while (left > 0) {
    // The level is read again for each attempt, so an upgrade collected meanwhile counts at once.
    const float t = GameHelper::GetMergeTime(GameHelper::GetBuildingLevel(Building::kMerge));
    goSlider->InitValue(0, 0, t);
    co_await NextFrame();
    for (float v = 0; v <= t;) {
      // Frame time is added until it passes t, so an attempt lasts at least that long and ends on
      // a frame boundary.
      v += Time::Delta();
      goSlider->SetValue(v);
      co_await NextFrame();
    }
    // The stock may have changed during the wait, so it is checked just before the copies are
    // taken. If they are short, left is not reduced and the order can be resumed.
    if (!GameHelper::CanTakeEquipment(tempIdF, tempMul)) {
      Cancel();
      co_return;
    }
    --left;
    GameHelper::TakeEquipment(tempIdF, tempMul);
    // The copies are already gone at this point, so the roll decides only whether a new piece is
    // stored.
    if (Util::RandomRate(rate)) {
      ++succ;
      GameHelper::StoreEquipment(tempIdT, 1);
      SoundHelper::PlayAudio(Sound::kEnhance);
    } else {
      ++fail;
      SoundHelper::PlayAudio(Sound::kAmbush);
    }
    // Saving after each attempt puts the copies taken and any piece gained into the same save.
    GameData::Save();
  }
  cancelEnable = false;
  selectEnable = true;
  // Nothing is left of this order, so another run needs a new choice through Choose.
  mergeEnable = false;
  // A finished run reads as done, not as an attempt cut short.
  goSlider->SetColor(Palette::kGreen);
  goSlider->InitValue(1, 0, 1);
  co_await NextFrame();
}

void DialogMerge::Cancel() {
  // Hide and SilentHide call this whether or not a run is active; without the check, closing after
  // a finished run would enable merging again and empty the full bar.
  if (!cancelEnable) return;
  selectEnable = true;
  mergeEnable = true;
  cancelEnable = false;
  goSlider->InitValue(0, 0, 1);
  StopAllSequences();
}

void DialogMerge::Hide() {
  Cancel();
  Dialog::Hide();
}

void DialogMerge::SilentHide() {
  Cancel();
  Dialog::SilentHide();
}

void DialogMerge::Update() {
  Dialog::Update();
  goTextRate->SetText(LangHelper::GetString("wd_merge_rate_1") + Util::FormatPercent(rate));
  goTextLeft->SetText(LangHelper::GetString("wd_merge_left") + std::to_string(left));
  goTextSucc->SetText(LangHelper::GetString("wd_merge_succ") + std::to_string(succ));
  goTextFail->SetText(LangHelper::GetString("wd_merge_fail") + std::to_string(fail));
  // Between runs the range goes back to 0 to 1; during a run it must stay 0 to t, as MergeAct set
  // it.
  if (!cancelEnable) {
    goSlider->min = 0;
    goSlider->max = 1;
  }
  goBuildingBaseBar->ShowWithFacts(GameData::GetBuildingData(Building::kMerge));

  goTextFromName->SetText(tempIdF.empty() ? "" : ItemLook::Of(tempIdF).name);
  goTextToName->SetText(tempIdT.empty() ? "" : ItemLook::Of(tempIdT).name);
  for (const Handle<ButtonFace>& button : {goButtonWeapon, goButtonArmor, goButtonJewelry}) {
    button->SetEnabled(selectEnable);
  }
  goButtonMerge->SetEnabled(mergeEnable && left > 0);
  goButtonCancel->SetEnabled(cancelEnable);
}
