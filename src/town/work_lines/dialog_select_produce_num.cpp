/*
 * Lets the player choose a batch size for one production line and hands the choice to a handler.
 * Show stores the item, the line and the handler before it opens the base dialog, because SetUI
 * derives the slider's range from them. From then on the slider alone holds the number: Update
 * redraws the time and materials from it, and Confirm reads it once more.
 */
#include "town/work_lines/dialog_select_produce_num.h"

#include <algorithm>

#include "economy/work_lines.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "platform/log.h"
#include "shell/theme/buttons.h"
#include "tables/numbers.h"
#include "tables/sound_helper.h"
#include "tables/util.h"
#include "town/equipment/material_icons.h"

namespace {

std::string TypeName(WorkLine::WorkLineType type) {
  return type == WorkLine::WorkLineType::invent ? "invent" : "produce";
}

}  // namespace

void DialogSelectProduceNum::Show(const std::string& equipmentId, std::shared_ptr<WorkLine> line,
                                  Handle<IDialogSelectProduceNumHandler> handler) {
  if (!line || line->workLineType != WorkLine::WorkLineType::produce) {
    Log::Error("error workline type:{}", line ? TypeName(line->workLineType) : "none");
    return;
  }
  eid = equipmentId;
  workLine = std::move(line);
  cb = handler;
  Dialog::Show(false);
}

void DialogSelectProduceNum::SetUI() {
  Dialog::SetUI();
  if (eid.empty() || !workLine) return;
  // A piece that takes no time would fit without end; it counts as a second.
  const int onePiece = std::max(1, GameHelper::GetProduceTime(eid, 1));
  const int level = workLine->level;
  // With a longest batch of 3600 seconds, 500 for a piece and a largest batch of 5, the division
  // gives 7 and the limit cuts it to 5.
  max = std::min(GameHelper::GetWorkLineMaxTime(level) / onePiece, GameHelper::GetWorkLineMaxJobNum(level));
  min = 1;
  // A piece longer than the longest batch divides to 0. The floor of 1 keeps max from falling
  // below min, which std::clamp in AddNum relies on.
  max = std::max(1, max);
  goSlider->SetRange(min, max);
  goSlider->SetValue(min);
}

int DialogSelectProduceNum::Num() const { return goSlider->Value(); }

void DialogSelectProduceNum::AddNum(int offset) {
  // The sum saturates before it is clamped, so a huge offset ends at a bound instead of
  // overflowing.
  goSlider->SetValue(std::clamp(Saturating::Add(Num(), offset), min, max));
  SoundHelper::PlayAudio(Sound::kClick);
}

void DialogSelectProduceNum::Confirm() {
  const int n = Num();
  // A failed check leaves the dialog open, so the player can pick a smaller number.
  if (eid.empty() || !GameHelper::CheckProduce(eid, n)) return;
  if (cb) cb->OnSelect(eid, n);
  Hide();
}

void DialogSelectProduceNum::Update() {
  Dialog::Update();
  if (eid.empty()) return;
  const int n = Num();
  const auto item = EquipmentHelper::GetEquipmentData(eid);
  goTextName->SetText(item ? item->name() : eid);
  goTextNum->SetText(std::to_string(n));
  goTextTime->SetText(Util::Time2String(GameHelper::GetProduceTime(eid, n)));
  ShowMaterials(*goContainer, GameHelper::GetProduceRes(eid, n));
  goButtonConfirm->SetEnabled(GameHelper::CheckProduce(eid, n));
}
