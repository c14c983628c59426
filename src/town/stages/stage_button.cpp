/*
 * Draws one stage and leads a tap on it through the dialogs to a fight, a sweep or a bought clear.
 * Update works out the state from stageId, the player's progress and the stage's sweep, and one of
 * the Show methods draws it. OnPointerClick reads the same data afresh and opens a choice under a
 * call id; OnSelect and OnYes use that id to tell what was asked. The list may give an entry
 * another stageId, so each state sets everything that an earlier one could have left.
 */
#include "town/stages/stage_button.h"

#include <array>
#include <string_view>

#include "economy/game_data.h"
#include "economy/stage_rules.h"
#include "economy/storage.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "shell/dialogs/dialog_alert.h"
#include "shell/dialogs/dialog_gain.h"
#include "shell/dialogs/dialog_select_number.h"
#include "shell/widgets/active_slider_controler.h"
#include "tables/ids.h"
#include "tables/lang_helper.h"
#include "tables/sound_helper.h"
#include "tables/sprite_helper.h"
#include "tables/stage_helper.h"
#include "tables/util.h"
#include "town/stages/sweeps.h"

namespace {

// These ids go out with a dialog and come back with its answer. kCallBoughtClear serves both the
// choice and the confirmation that follows it.
constexpr char kCallEndless[] = "wuxian";
constexpr char kCallFirstClear[] = "kaihuang";
constexpr char kCallBoughtClear[] = "kaihuang_auto";
constexpr char kCallSweep[] = "saodang";

// The fame at which a clear may be bought, as a share of the most fame.
constexpr double kFameForBoughtClear = 0.99;
constexpr int kMostSweepRuns = 2;

struct MapPicture {
  std::string_view mapType;
  const char* picture;
};

constexpr auto kMapPictures = std::to_array<MapPicture>({
    {"城堡", "chengbao"},
    {"神殿", "shendian"},
    {"地狱", "diyu"},
    {"深渊", "shenyuan"},
    {"沙漠", "shamo"},
    {"森林", "senlin"},
    {"雪原", "xueyuan"},
    {"荒野", "huangyuan"},
    {"冰塞", "bingbao"},
    {"古战场", "guzhanchang"},
    {"草原", "caoyuan"},
});

constexpr char kEndlessPicture[] = "stage/jitan";

}  // namespace

void StageButton::Start() {
  TappableWidget::Start();
  // Draws the stage at once, without waiting for the next update.
  Update();
}

// With stageDone 4, stage 5 is open and stage 6 is locked. Ids above kEndless are not held back by
// progress here.
bool StageButton::IsLocked() const {
  return stageId < 0 || (stageId <= StageId::kEndless && stageId > GameData::main->stageDone + 1);
}

// Ids above kEndless count as a first clear every time, so they offer a fight and no sweep.
bool StageButton::IsFirstClear() const {
  return stageId == GameData::main->stageDone + 1 || stageId > StageId::kEndless;
}

void StageButton::Update() {
  // The endless stage leaves before the table lookup and the lock test, since it has its own
  // picture and title.
  if (stageId == StageId::kEndless) return ShowEndless();
  const auto stage = StageHelper::GetStageData(stageId);
  if (!stage) return;
  const auto picture = std::ranges::find(kMapPictures, std::string_view(stage->strMapType), &MapPicture::mapType);
  // A map type that the table lacks leaves the picture as it was.
  if (picture != kMapPictures.end())
    goImage->sprite = SpriteHelper::GetSprite(std::string("stage/") + picture->picture);
  stageStatus_ = Sweeps::Of(stageId);
  goTextStageName->SetText(GameHelper::GetStageName(stageId));
  goTextStageNameDetail->SetText(stage->name());
  if (IsLocked()) return ShowLocked();
  // Undoes the tint and the lock of an earlier state. ShowSweep may tint the picture again
  // afterwards, so this has to come first.
  goImage->color = colorEnable;
  goLock->SetActive(false);
  stageStatus_ ? ShowSweep(*stageStatus_) : ShowIdle();
}

// Sets all four parts on each call, so none stays on from the state before. The panel around them
// shows when at least one part does.
void StageButton::ShowStatus(bool sweeping, bool timed, bool bar, bool speedUp) {
  goStatus->SetActive(sweeping || timed || bar || speedUp);
  goTextStageStatus->GetObject().SetActive(sweeping);
  goTextTime->GetObject().SetActive(timed);
  goSlider->GetObject().SetActive(bar);
  goButtonSpeedUp->SetActive(speedUp);
}

void StageButton::ShowEndless() {
  goImage->sprite = SpriteHelper::GetSprite(kEndlessPicture);
  goImage->color = colorEnable;
  goLock->SetActive(false);
  goTextStageName->SetText("");
  goTextStageNameDetail->SetText(LangHelper::GetString("vorlax_hub"));
  ShowStatus(false, false, false, false);
}

void StageButton::ShowLocked() {
  goImage->color = colorDisable;
  goLock->SetActive(true);
  ShowStatus(false, false, false, false);
  goTextStageName->SetText("");
  goTextStageNameDetail->SetText("");
}

void StageButton::ShowSweep(const FarmStatus& sweep) {
  const int left = sweep.GetLeftTime();
  // A sweep with less than one second left counts as done: the time label turns into the finish
  // text, and the next tap collects the loot.
  if (left < 1) {
    ShowStatus(false, true, false, false);
    goTextTime->SetText(LangHelper::GetString("quick_finish"));
    goImage->color = colorFinish;
    return;
  }
  // The speed-up button goes away once the sweep has a reduction.
  ShowStatus(true, true, true, sweep.timeReduce <= 0);
  goTextStageStatus->SetText(LangHelper::GetString("farming"));
  goTextTime->SetText(Util::Time2String(left));
  // The bar follows game time: a sweep that starts at 100 and takes 60 stands half full at 130.
  goSlider->InitValue(GameData::main->time, sweep.timeStart, sweep.timeStart + sweep.timeTotal);
  goSlider->SetColor(sweep.timeReduce > 0 ? colorSliderSpeeding : colorSliderGoing);
}

void StageButton::ShowIdle() {
  // Only the time label is used. With stageDone 4, stage 5 shows the word for a fight, and stage 3
  // shows how long a sweep of it takes.
  ShowStatus(false, true, false, false);
  // The word leads with a blank in some languages, for the team's title that puts it after the stage's name.
  goTextTime->SetText(stageId > GameData::main->stageDone ? std::string(Util::Trim(LangHelper::GetString("fight1")))
                                                          : Util::Time2String(GameHelper::GetFarmTime(stageId)));
}

// The order of the cases matters. A stage with a sweep is dealt with before the fight and sweep
// choices, so no second sweep can be offered: a tap collects a finished sweep and does nothing to
// a running one.
void StageButton::OnPointerClick() {
  SoundHelper::PlayAudio(Sound::kClick);
  std::vector<std::string> options;
  std::string callId;
  if (stageId == StageId::kEndless) {
    options = {LangHelper::GetString("ui_fight_vorlax")};
    callId = kCallEndless;
  } else if (stageId < 0 || (stageId > GameData::main->stageDone + 1 && stageId < StageId::kSpecial1)) {
    return;
  } else if (const auto sweep = Sweeps::Of(stageId)) {
    if (sweep->GetLeftTime() <= 0) Collect();
    return;
  } else if (IsFirstClear()) {
    options = {LangHelper::GetString("form_fight")};
    const double fame = GameData::main->fame;
    // With a fame limit of 1000, help is offered from 990 on. The second test leaves out ids
    // beyond the last main stage.
    if (fame >= kFameForBoughtClear * GameHelper::GetFameMax() && stageId <= StageId::kLastMain) {
      options.push_back(LangHelper::GetString("call_for_help") + "(" +
                        std::to_string(GameHelper::GetMoneyAdvNeedForKaihuangAuto(stageId)) +
                        LangHelper::GetString("blackmarket_coupon") + ")");
      // Index 1 means help in this list but a quick sweep in the other, so the id has to record
      // which list was shown.
      callId = kCallBoughtClear;
    } else {
      callId = kCallFirstClear;
    }
  } else {
    options = {LangHelper::GetString("form_farm")};
    // The quick option needs a free team; without one the list holds only the team form.
    if (GameHelper::GetFarmTeamNum() < GameHelper::GetFarmTeamNumMax()) {
      options.push_back(LangHelper::GetString("quick"));
    }
    callId = kCallSweep;
  }
  DialogSelect::main->Show(options, LangHelper::GetString("please_select"), callId, this);
}

// Index and id together pick the action. A pair that matches no branch does nothing.
void StageButton::OnSelect(int index, const std::string& id) {
  using enum TeamType;
  if (id == kCallFirstClear || id == kCallEndless || (id == kCallBoughtClear && index == 0)) {
    DialogFormTeam::main->Show(stageId, kaihuang);
  } else if (id == kCallBoughtClear && index == 1) {
    // Choosing help spends nothing yet: the price is shown again, and the purchase waits for
    // OnYes.
    DialogConfirm::main->Show(LangHelper::GetString("would_spend") +
                                  std::to_string(GameHelper::GetMoneyAdvNeedForKaihuangAuto(stageId)) +
                                  LangHelper::GetString("bm_to_auto"),
                              this, kCallBoughtClear);
  } else if (id == kCallSweep && index == 0) {
    DialogFormTeam::main->Show(stageId, biandang);
  } else if (id == kCallSweep && index == 1) {
    // The player picks one or two runs, and the number goes to StartSweep.
    DialogSelectNumber::main->Show(1, kMostSweepRuns, Weak([this](int times) { StartSweep(times); }), -1, true);
  }
}

void StageButton::StartSweep(int times) { Sweeps::Start(stageId, times); }

void StageButton::OnYes(const std::string& callId) {
  // Answers to other questions are ignored.
  if (callId != kCallBoughtClear) return;
  if (!Sweeps::BuyClear(stageId)) {
    DialogAlert::main->Show(LangHelper::GetString("wd_not_enough_blackmarket_coupon"));
  }
}

void StageButton::SpeedUp() {
  if (!stageStatus_) return;
  // Update replaces stageStatus_ while the dialog is open. This second pointer keeps hold of the
  // sweep that the player chose, so the reduction cannot land on another one.
  speedingUp_ = stageStatus_;
  DialogSpeedUp::main->Show(stageStatus_->GetLeftTime(), SpeedUpType::kSweep, this);
}

void StageButton::OnSpeedUp(int sec) {
  // The dialog saves once it has taken its tickets.
  if (speedingUp_) speedingUp_->timeReduce = sec;
}

void StageButton::Collect() {
  // Looks the sweep up again instead of using stageStatus_, which dates from the last update.
  const auto sweep = Sweeps::Of(stageId);
  if (!sweep) return;
  std::optional<DictInt> loot = Sweeps::Collect(sweep);
  // Without loot, neither the gain dialog nor the sound follows.
  if (!loot) return;
  DialogGain::main->Show(LangHelper::GetString("finish_quick_fight"), *loot, 0);
  SoundHelper::PlayAudio(Sound::kSweepDone);
}
