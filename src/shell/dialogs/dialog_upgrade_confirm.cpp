/*
 * One dialog serves as both question and announcement: Open writes the levels and switches on the
 * parts for one of the two, and the callers fill in the rest. Clicks go to the stored handlers,
 * each of which may be null.
 */
#include "shell/dialogs/dialog_upgrade_confirm.h"

#include "engine/ui/label.h"
#include "shell/widgets/form_content.h"
#include "tables/numbers.h"
#include "tables/util.h"

void DialogUpgradeConfirm::Show(int level, int cost, const Texts& listLabels, const Texts& listValues,
                                const Texts& listNewValues, Handle<IDialogUpgradeConfirmYesHandler> cby,
                                const std::string& callId, Handle<IDialogUpgradeConfirmNoHandler> cbn) {
  cby_ = cby;
  cbn_ = cbn;
  cid_ = callId;
  // The handlers are stored before this, so they are taken even when Open fails.
  if (!Open(level, false)) return;
  goTextMoney->SetText(Util::FormatNumber(cost));
  goFormUpgradeContent->SetData(listLabels, listValues, listNewValues);
}

void DialogUpgradeConfirm::ShowUpgradeFinish(int level, const Texts& listLabels, const Texts& listValues,
                                             const Texts& listNewValues) {
  cby_ = nullptr;
  cbn_ = nullptr;
  if (Open(level, true)) goFormUpgradeContent->SetData(listLabels, listValues, listNewValues);
}

bool DialogUpgradeConfirm::Open(int level, bool finished) {
  if (!Dialog::Show(false)) return false;
  goTextFrom->SetText(std::to_string(level));
  // Level 4 reads 4 and 5; the addition saturates at the largest int.
  goTextTo->SetText(std::to_string(Saturating::Add(level, 1)));
  for (const auto& part : {goMoney, buttonYes, buttonNo}) part->SetActive(!finished);
  for (const auto& part : {goTextFinishInfo, buttonOK}) part->SetActive(finished);
  return true;
}

// The handlers get a copy of the call id, since one that opens the dialog again replaces it.

void DialogUpgradeConfirm::ClickYes() {
  // Hiding comes first, so a handler that shows the dialog again does not have it closed on
  // return.
  Hide();
  if (cby_) cby_->OnYes(std::string(cid_));
}

void DialogUpgradeConfirm::ClickNo() {
  Hide();
  if (cbn_) cbn_->OnNo(std::string(cid_));
}
