/*
 * Offers a shorter wait for a video or for tickets and passes the seconds to the handler given to
 * Show. Update counts the time down and sets buttons and texts from the same checks that the
 * clicks use. Price and effect both derive from time_, so they fall together as the wait runs out.
 */
#include "town/buildings/dialog_speed_up.h"

#include "economy/game_data.h"
#include "economy/speed_up.h"
#include "engine/frame_time.h"
#include "shell/dialogs/dialog_alert.h"
#include "shell/online/adv.h"
#include "shell/scene_controller.h"
#include "shell/theme/buttons.h"
#include "tables/lang_helper.h"
#include "tables/numbers.h"
#include "tables/util.h"

namespace {

// Taken off beyond the time left, so that a full speed-up surely ends the wait.
constexpr float kSpareSeconds = 2;

}  // namespace

void DialogSpeedUp::Show(int time, const std::string& suType, Handle<IDialogSpeedUpHandler> cb) {
  suType_ = suType;
  cb_ = cb;
  time_ = static_cast<float>(time);
  if (Dialog::Show(false)) ADV::ForceReady();
}

void DialogSpeedUp::Update() {
  Dialog::Update();
  // Stops at zero, where the checks below disable all three ways.
  time_ = std::max(0.0f, time_ - Time::Delta());
  goButton1->SetEnabled(CanWatchVideo());
  goButton2->SetEnabled(CanPay(Share::half));
  goButton3->SetEnabled(CanPay(Share::full));
  goText1->SetText(suType_ == SpeedUpType::kSweep ? LangHelper::GetString("wd_cannot_ads_speedup")
                                                  : LangHelper::GetString("wd_adv_speed_up") +
                                                        Util::Time2String(GameHelper::GetAdvertisementSpeedUpTime()));
  goText2->SetText(Describe(Share::half));
  goText3->SetText(Describe(Share::full));
  goTextTime->SetText(Util::Time2String(Saturating::ToInt(time_)));
}

bool DialogSpeedUp::CanWatchVideo() const {
  return time_ > 0 && suType_ != SpeedUpType::kSweep && SceneController::live && SceneController::live->advReady;
}

bool DialogSpeedUp::CanPay(Share share) const { return time_ > 0 && Cost(share) <= GameData::main->moneyAdv; }

int DialogSpeedUp::Cost(Share share) const {
  return GameHelper::GetSpeedUpCost(Saturating::ToInt(time_), share == Share::half, suType_);
}

// With 100 seconds left, the full share takes off 102 and the half 51, as the spare is added
// before halving.
int DialogSpeedUp::Amount(Share share) const {
  return Saturating::ToInt(time_ + kSpareSeconds) / (share == Share::half ? 2 : 1);
}

std::string DialogSpeedUp::Describe(Share share) const {
  return LangHelper::GetString("wd_use1") + std::to_string(Cost(share)) + LangHelper::GetString("wd_speedup1") +
         Util::Time2String(Amount(share));
}

void DialogSpeedUp::PayTickets(Share share) {
  // Checked again at the click, since the button shows the state of the last update.
  if (!CanPay(share)) return;
  Hide();
  // Without a handler the method ends before any tickets are taken.
  if (!cb_) return;
  // Paid first, so that no save holds the effect without its price.
  GameData::main->moneyAdv -= Cost(share);
  cb_->OnSpeedUp(Amount(share));
  GameData::Save();
}

void DialogSpeedUp::Click1() {
  // The handler is captured at the click, so the reward goes to the wait for which the video was
  // started, even if Show has since been given another.
  if (CanWatchVideo()) ADV::Play(Weak([this, cb = cb_] { RewardVideo(cb); }));
}

void DialogSpeedUp::RewardVideo(Handle<IDialogSpeedUpHandler> cb) {
  DialogAlert::main->Show("加速成功");
  Hide();
  // A video takes off a fixed time, whatever is left of the wait, unlike the ticket shares.
  if (cb) cb->OnSpeedUp(GameHelper::GetAdvertisementSpeedUpTime());
  GameData::Save();
  if (SceneController::live) SceneController::live->ForgetVideo();
}
