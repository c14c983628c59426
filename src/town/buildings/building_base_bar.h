// A card with a building's level, what it gives and its upgrade button. It runs the whole cycle of an upgrade.
#pragma once

#include <memory>
#include <string>

#include "economy/records.h"
#include "engine/ui/node.h"
#include "shell/dialogs/dialog_confirm.h"
#include "shell/dialogs/dialog_upgrade_confirm.h"
#include "town/buildings/dialog_speed_up.h"
#include "town/buildings/upgrade_button.h"

class FormContent;
class LevelBar;

// Both questions answer through OnYes, which tells them apart by their call ids.
class BuildingBaseBar : public Widget,
                        public UpgradeButton::IUpgradeButtonClickHandler,
                        public DialogConfirm::IDialogConfirmYesHandler,
                        public DialogUpgradeConfirm::IDialogUpgradeConfirmYesHandler,
                        public DialogSpeedUp::IDialogSpeedUpHandler {
 public:
  // With a level bar from elsewhere, the card has none of its own.
  explicit BuildingBaseBar(Handle<LevelBar> levelBar = nullptr);

  // Its panel sets this every frame.
  std::shared_ptr<BuildingData> data;

  // The rows beside the button, which its panel fills.
  Handle<FormContent> goForm;

  void SetData(std::shared_ptr<BuildingData> bd) { data = std::move(bd); }

  // SetData, and fills the form with the building's facts at its level, as its panel shows them.
  void ShowWithFacts(std::shared_ptr<BuildingData> bd);

  void OnUpgrade() override;
  void OnCancel() override;
  void OnSpeedUp() override;
  void OnYes(const std::string& callId) override;
  void OnSpeedUp(int sec) override;

  void Build() override;
  void Update() override;

 private:
  void FillButton();
  void AskUpgrade();

  Handle<LevelBar> levelBar;
  Handle<UpgradeButton> upgradeButton;
};

// The window of one building: its name and level are the title, its bar comes first, then whatever is `below`.
void BuildingWindow(Dialog& dialog, Handle<BuildingBaseBar>& goBuildingBaseBar, Node::List below = {});
