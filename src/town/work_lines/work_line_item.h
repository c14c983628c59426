// One invention or production line: what it is doing now, and the actions that fit.
#pragma once

#include <memory>
#include <string>

#include "economy/records.h"
#include "engine/ui/button.h"
#include "shell/dialogs/dialog_confirm.h"
#include "shell/dialogs/dialog_upgrade_confirm.h"
#include "town/buildings/dialog_speed_up.h"
#include "town/work_lines/dialog_select_equipment_detail.h"

// Declarations are enough here, since the class uses these types only through handles and
// references.
class ActiveSliderControler;
class Box;
class ButtonFace;
class Image;
class Label;
class RarityFrame;
struct WorkLineLook;

// The status of a line, derived from its record every frame. The finish values are lang keys too.
namespace WorkLineStatus {

// The spelling is part of the logic: IsTappable and OnPointerClick look for the idle_ prefix and
// for "finish", and Cancel looks for "selected". A renamed value has to keep these parts.
inline constexpr char kIdleInvent[] = "idle_invent";
inline constexpr char kIdleSelectedInvent[] = "idle_selected_invent";
inline constexpr char kIdleProduce[] = "idle_produce";
inline constexpr char kIdleSelectedProduce[] = "idle_selected_produce";
inline constexpr char kInventing[] = "inventing";
inline constexpr char kProducing[] = "producing";
inline constexpr char kUpgrading[] = "upgrading";
inline constexpr char kInventFinish[] = "invent_finish";
inline constexpr char kProduceFinish[] = "produce_finish";
inline constexpr char kUpgradeFinish[] = "upgrade_finish";

}  // namespace WorkLineStatus

// Both confirmations answer through OnYes, which tells them apart by their call ids.
class WorkLineItem : public TappableWidget,
                     public DialogSelectEquipmentDetail::IDialogSelectEquipmentDetailHandler,
                     public DialogUpgradeConfirm::IDialogUpgradeConfirmYesHandler,
                     public DialogConfirm::IDialogConfirmYesHandler,
                     public DialogSpeedUp::IDialogSpeedUpHandler {
 public:
  // The group sets it every frame. Null shows nothing.
  std::shared_ptr<WorkLine> workLine;

  // Empty until the first Update with a record. After an action it keeps the old value until the
  // next Update.
  const std::string& Status() const { return status; }

  // Opens the picker with this item as its handler; the answer arrives in OnSelectedEquipment.
  void Select();
  void StartWorkLine();
  void Finish();
  // What the cancel button calls. It asks first when a job is running, whereas Cancel acts at
  // once.
  void AskCancel();
  void Cancel();
  void Upgrade();
  void SpeedUp();

  // Ignores a number below 1, for an invention as well as for a batch.
  void OnSelectedEquipment(const std::string& id, int num) override;
  void OnYes(const std::string& callId) override;
  void OnSpeedUp(int sec) override;

  void Build() override;
  void Update() override;
  void OnPointerEnter() override;
  void OnPointerClick() override;

 private:
  // Returns false while there is no status, and Update then draws nothing.
  bool DecideStatus();
  // Needs a record, as do the other Show helpers, which use workLine without a check; Update makes
  // sure of it.
  void ShowStatus(const WorkLineLook& look) const;
  void ShowIcon(const WorkLineLook& look) const;
  void ShowWorkContent(const WorkLineLook& look) const;
  void ShowTime(const WorkLineLook& look) const;
  void ShowStartButton() const;
  void ShowUpgradeButton() const;
  bool IsTappable() const;
  DictInt Refund() const;

  Handle<Box> goBackground;
  Handle<Object> goImageBase;
  Handle<RarityFrame> goImageRare;
  Handle<Image> goImage;
  Handle<Object> goQuestMark;
  Handle<Label> goTextStatus;
  Handle<Label> goTextFinish;
  // Caption of the longest batch, shown only on an idle production line without a choice.
  Handle<Label> goTextLongest;
  Handle<Label> goTextWorkContent;
  Handle<Label> goLevel;
  Handle<Label> goTextHint;
  Handle<ActiveSliderControler> goSlider;
  Handle<Label> goTime;
  Handle<Object> goButtons;
  Handle<ButtonFace> buttonSpeedUp;
  Handle<ButtonFace> buttonCancel;
  Handle<ButtonFace> buttonUpgrade;
  Handle<ButtonFace> buttonStart;
  Handle<Label> goTextUpgradeMoney;
  Handle<Label> goTextUpgradeTime;
  // Kept between frames, because taps and dialog answers branch on it outside Update.
  std::string status;
};
