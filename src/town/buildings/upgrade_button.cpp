/*
 * Shows one of three states, a price, a running upgrade or a finished one, from public fields that
 * this code only reads. Update works out finished_ first, since Enabled and ShowLook rely on it.
 * Taps change no game data here but are passed on to the handler in cb.
 */
#include "town/buildings/upgrade_button.h"

#include "economy/game_data.h"
#include "economy/stage_rules.h"
#include "shell/dialogs/dialog_confirm.h"
#include "shell/theme/theme.h"
#include "shell/widgets/active_slider_controler.h"
#include "tables/lang_helper.h"
#include "tables/numbers.h"
#include "tables/sound_helper.h"
#include "tables/util.h"

// While upgrading, only a finished upgrade can be tapped. Otherwise money and stage must both
// suffice, and exactly the need is enough.
bool UpgradeButton::Enabled() const {
  if (upgrading) return finished_;
  return GameData::main->money >= moneyNeed && GameData::main->stageDone >= stageNeed;
}

void UpgradeButton::Update() {
  // With startTime 100, upgradeTime 60 and upgradeReduce 20 the end is 140; at exactly 140 the
  // upgrade still counts as running.
  finished_ = upgrading && EndTime() < GameData::main->time;
  const bool running = upgrading && !finished_;

  goTextFromLevel->SetText(std::to_string(level));
  goTextToLevel->SetText(std::to_string(level + 1));
  goTextTime->SetActive(!finished_);
  goMoney->SetActive(!upgrading);
  goImageMoney->SetActive(!upgrading);
  goStageNeed->SetActive(!upgrading && stageNeed >= 0);
  goProcessBar->SetActive(running);
  goTextFinish->SetActive(finished_);
  // A running upgrade shows one of these two: the speed-up until upgradeReduce is above zero, then
  // its cancelling.
  buttonSpeedUp->SetActive(running && upgradeReduce <= 0);
  buttonSpeedCancel->SetActive(running && upgradeReduce > 0);

  ShowLook();
  if (running) ShowProgress();
  if (!upgrading) ShowPrice();
}

void UpgradeButton::ShowLook() const {
  face->SetKind(finished_ ? ButtonKind::main : upgrading ? ButtonKind::quiet : ButtonKind::good);
  // True for a running upgrade as well, although Enabled() is false then and a tap on it is
  // ignored.
  face->SetEnabled(upgrading || Enabled());
  goLevels->tint = goTextTime->color = goTextFinish->color = face->TextColor();
}

void UpgradeButton::ShowPrice() const {
  const auto colorIf = [this](bool met) { return met ? face->TextColor() : Palette::kRed; };
  goTextTime->SetText(Util::Time2String(secondNeed));
  goMoney->SetText(Util::FormatNumber(moneyNeed));
  goMoney->color = colorIf(GameData::main->money >= moneyNeed);
  goStageNeed->SetText(LangHelper::GetString("stage_need") + GameHelper::GetStageName(stageNeed));
  goStageNeed->color = colorIf(GameData::main->stageDone >= stageNeed);
}

void UpgradeButton::ShowProgress() const {
  const double now = GameData::main->time;
  goTextTime->SetText(Util::Time2String(Saturating::ToInt(EndTime() - now)));
  // Keeps the end from falling before the start when upgradeReduce exceeds upgradeTime.
  goProcessBar->InitValue(now, startTime, std::max(startTime, EndTime()));
  goProcessBar->SetColor(upgradeReduce > 0 ? Palette::kGold : Palette::kBlue);
}

void UpgradeButton::OnPointerEnter() {
  if (Enabled()) TappableWidget::OnPointerEnter();
}

void UpgradeButton::OnPointerClick() {
  if (cb && Enabled()) cb->OnUpgrade();
}

void UpgradeButton::SpeedUp() {
  if (cb) cb->OnSpeedUp();
}

// Only asks; cb is tested when the answer comes, not when the question is put.
void UpgradeButton::Cancel() {
  DialogConfirm::main->Show(LangHelper::GetString("wd_cancel_upgrade_warn"), Weak([this] {
                              SoundHelper::PlayAudio(Sound::kError);
                              if (cb) cb->OnCancel();
                            }));
}
