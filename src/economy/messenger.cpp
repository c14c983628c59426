/*
 * Holds the installed messenger and the save notices that wait for it. Reports only set state, and
 * Deliver later shows at most one notice per call, so repeated failures merge into one and a newer
 * set-aside file replaces an older one.
 */
#include "economy/messenger.h"

#include <utility>

#include "tables/lang_helper.h"
#include "tables/util.h"

namespace {

class Nobody : public Messenger {
 public:
  void Alert(const std::string&) override {}
  bool CanAlert() const override { return false; }
  void ShowGain(const std::string&, const DictInt&) override {}
  void HideAllDialogs() override {}
  bool IsTownActive() const override { return false; }
};

std::shared_ptr<Messenger> installed;

bool failedSaveWaits = false;
std::string setAsideFileName;  // Empty when no such notice waits.
std::string setAsideTextKey;

}  // namespace

void Messenger::Install(std::shared_ptr<Messenger> messenger) { installed = std::move(messenger); }

Messenger& Messenger::Current() {
  static Nobody nobody;
  return installed ? *installed : nobody;
}

namespace SaveNotices {

void ReportFailedSave() { failedSaveWaits = true; }

void ReportSetAside(const std::string& fileName, const std::string& textKey) {
  setAsideFileName = fileName;
  setAsideTextKey = textKey;
}

void Deliver() {
  if (!failedSaveWaits && setAsideFileName.empty()) return;
  Messenger& messenger = Messenger::Current();
  // Checked before anything is cleared, so a notice that cannot be shown keeps waiting.
  if (!messenger.CanAlert()) return;

  // The set-aside notice goes first, but outside the town it does not hold up a failed save.
  if (!setAsideFileName.empty() && messenger.IsTownActive()) {
    const std::string fileName = std::exchange(setAsideFileName, "");
    messenger.Alert(Util::ReplaceAll(LangHelper::GetString(setAsideTextKey), "$file$", fileName));
  } else if (std::exchange(failedSaveWaits, false)) {
    messenger.Alert(LangHelper::GetString("wd_save_failed"));
  }
}

}  // namespace SaveNotices
