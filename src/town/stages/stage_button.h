// One stage of the stage list: draws the stage's state, offers what the stage allows, and runs the stage's sweep.
#pragma once

#include <memory>
#include <string>

#include "engine/ui/button.h"
#include "shell/dialogs/dialog_confirm.h"
#include "shell/dialogs/dialog_select.h"
#include "shell/theme/palette.h"
#include "town/buildings/dialog_speed_up.h"
#include "town/team/dialog_form_team.h"

class ActiveSliderControler;
class Image;
class Label;
struct FarmStatus;

class StageButton : public TappableWidget,
                    public DialogSpeedUp::IDialogSpeedUpHandler,
                    public DialogSelect::IDialogSelectHandler,
                    public DialogFormTeam::IDialogFormTeamHandler,
                    public DialogConfirm::IDialogConfirmYesHandler {
 public:
  int stageId = 0;

  // The picture's tint by the stage's state, and the colour of a running sweep's bar.
  Color colorEnable = Palette::kStageOpen;
  Color colorDisable = Palette::kStageLocked;
  Color colorFinish = Palette::kStageSwept;
  Color colorSliderGoing = Palette::kBlue;
  Color colorSliderSpeeding = Palette::kViolet;

  void SpeedUp();

  void OnPointerClick() override;
  void OnSpeedUp(int sec) override;
  void OnSelect(int index, const std::string& id) override;
  void OnFormSaodangTeam() override {}
  void OnYes(const std::string& callId) override;

  void Build() override;
  void Start() override;
  void Update() override;

 private:
  bool IsLocked() const;
  bool IsFirstClear() const;
  void ShowEndless();
  void ShowLocked();
  void ShowSweep(const FarmStatus& sweep);
  void ShowIdle();
  void ShowStatus(bool sweeping, bool timed, bool bar, bool speedUp);
  void StartSweep(int times);
  void Collect();

  std::shared_ptr<FarmStatus> stageStatus_;
  std::shared_ptr<FarmStatus> speedingUp_;  // The sweep that the speed-up dialog was opened for.

  Handle<Image> goImage;
  Handle<Object> goLock;
  Handle<Label> goTextStageName;
  Handle<Label> goTextStageNameDetail;
  Handle<Object> goStatus;
  Handle<Label> goTextStageStatus;
  Handle<Label> goTextTime;
  Handle<ActiveSliderControler> goSlider;
  Handle<Object> goButtonSpeedUp;
};
