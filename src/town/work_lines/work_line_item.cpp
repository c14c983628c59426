/*
 * Shows one work line as a card and carries out the player's actions on it. Each Update derives a
 * status string from the record, then draws the matching row of a table that says what to show.
 * Taps and buttons branch on that same string, so they act on the state that was last decided. The
 * actions change the shared record and save, and the next Update picks the change up. A job runs
 * by its stored times alone, and its result is handed out only when the player taps the finished
 * line.
 */
#include "town/work_lines/work_line_item.h"

#include <fmt/core.h>

#include "economy/game_data.h"
#include "economy/quests.h"
#include "economy/storage.h"
#include "economy/work_lines.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "platform/log.h"
#include "shell/dialogs/dialog_alert.h"
#include "shell/dialogs/dialog_gain.h"
#include "shell/theme/theme.h"
#include "shell/widgets/active_slider_controler.h"
#include "tables/ids.h"
#include "tables/lang_helper.h"
#include "tables/numbers.h"
#include "tables/sound_helper.h"
#include "tables/sprite_helper.h"
#include "tables/util.h"

namespace {

using namespace WorkLineStatus;
using Type = WorkLine::WorkLineType;

constexpr char kUpgradeCallId[] = "upgradeWorkline";
constexpr char kCancelCallId[] = "cancel_confirm";
constexpr char kPlaceholderSprite[] = "ui/question";

enum class Tone { idle, running, finished };
enum class IconKind { placeholder, item, none };
enum class Content { hidden, longestBatch, name, nameByNum, nameTimesNum, levels };
// jobLength shows how long a chosen job would take before it starts; running shows the time left
// together with the bar.
enum class Clock { hidden, jobLength, running };
// Powers of two, so that a table row can combine them: kCancel | kStart is 6, and a test with &
// finds each again.
enum Buttons : unsigned { kNoButton = 0, kUpgrade = 1, kCancel = 2, kStart = 4, kSpeedUp = 8 };

bool HasChoice(const WorkLine& line) { return !line.equitmentId.empty(); }

// Falls back to the id itself when the lookup finds no item.
std::string ItemName(const WorkLine& line) {
  const auto item = EquipmentHelper::GetEquipmentData(line.equitmentId);
  return item ? item->name() : line.equitmentId;
}

std::string LevelText(int level) { return "Lv." + std::to_string(level); }

// The rows of the longest batch and the largest batch, at a line's level.
std::vector<std::string> LineFacts(int level) {
  return {Util::Time2String(GameHelper::GetWorkLineMaxTime(level)),
          std::to_string(GameHelper::GetWorkLineMaxJobNum(level))};
}

std::vector<std::string> LineFactLabels() {
  return {LangHelper::GetString("dur_max"), LangHelper::GetString("works_max")};
}

// The order decides: a job with a reduction is gold even during an upgrade, and an upgrade is
// green whatever the line's type.
Color BarColor(const WorkLine& line) {
  if (line.reduceTime >= 1) return Palette::kGold;
  if (line.bUpgrading) return Palette::kGreen;
  return line.workLineType == Type::invent ? Palette::kViolet : Palette::kBlue;
}

// Resets the reduction as well, so that a new job runs its full length and can be sped up again.
// Callers check and take the materials first.
void StartJob(WorkLine& line, int seconds) {
  line.startTime = GameData::main->time;
  line.totalTime = seconds;
  line.reduceTime = 0;
  SoundHelper::PlayAudio(Sound::kHammer);
}

// Ends the timing but keeps the chosen item and number, so a collected or cancelled batch leaves
// the line ready to start the same job again.
void StopJob(WorkLine& line) {
  line.startTime = kIdleTime;
  line.totalTime = 0;
  line.reduceTime = 0;
  line.bUpgrading = false;
}

// Drops the choice along with the timing, which puts the line back to its idle status without an
// item.
void ClearLine(WorkLine& line) {
  line.equitmentId.clear();
  line.num = 0;
  StopJob(line);
}

}  // namespace

// One row of the table below: what the card shows for one status. Conditions that change within a
// status, such as money, level or quest items, are left to ShowStatus and its helpers.
struct WorkLineLook {
  const char* status;
  Tone tone;
  IconKind icon;
  const char* statusKey;  // Null hides the status label, as a finish key hides the finish label.
  Content content;
  bool level;
  const char* finishKey;
  Clock clock;
  // A set of Buttons bits. A bit only offers its button: ShowStatus still hides the upgrade at the
  // highest level and the speed-up after its use.
  unsigned buttons;
  const char* hintKey = nullptr;
};

namespace {

// What each status shows.
constexpr WorkLineLook kLooks[] = {
    {kIdleInvent, Tone::idle, IconKind::placeholder, "idle", Content::hidden, false, nullptr, Clock::hidden, kNoButton,
     "ui_wl_choose_invent"},
    {kIdleProduce, Tone::idle, IconKind::placeholder, "idle", Content::longestBatch, true, nullptr, Clock::hidden,
     kUpgrade, "ui_wl_choose_produce"},
    {kIdleSelectedInvent, Tone::idle, IconKind::item, "idle", Content::name, true, nullptr, Clock::jobLength,
     kCancel | kStart},
    {kIdleSelectedProduce, Tone::idle, IconKind::item, "idle", Content::nameByNum, true, nullptr, Clock::jobLength,
     kCancel | kStart},
    {kInventing, Tone::running, IconKind::item, "inventing", Content::name, false, nullptr, Clock::running,
     kCancel | kSpeedUp},
    {kProducing, Tone::running, IconKind::item, "producing", Content::nameTimesNum, true, nullptr, Clock::running,
     kCancel | kSpeedUp},
    {kUpgrading, Tone::running, IconKind::none, "upgrading", Content::levels, false, nullptr, Clock::running,
     kCancel | kSpeedUp},
    {kInventFinish, Tone::finished, IconKind::item, nullptr, Content::name, false, kInventFinish, Clock::hidden,
     kNoButton, "ui_tap_to_finish"},
    {kProduceFinish, Tone::finished, IconKind::item, nullptr, Content::nameTimesNum, true, kProduceFinish,
     Clock::hidden, kNoButton, "ui_tap_to_finish"},
    {kUpgradeFinish, Tone::finished, IconKind::none, nullptr, Content::levels, false, kUpgradeFinish, Clock::hidden,
     kNoButton, "ui_tap_to_finish"},
};

}  // namespace

// Works from the record alone. A negative start time means idle, split by whether an item is
// chosen; otherwise the time left separates finished from running. bUpgrading is asked before the
// type, so a line under upgrade does not pass for one that is producing.
bool WorkLineItem::DecideStatus() {
  const WorkLine& line = *workLine;
  const bool invent = line.workLineType == Type::invent;
  if (line.workLineType == Type::produce || invent) {
    if (line.startTime < 0) {
      status = invent ? (HasChoice(line) ? kIdleSelectedInvent : kIdleInvent)
                      : (HasChoice(line) ? kIdleSelectedProduce : kIdleProduce);
    } else if (line.GetLeftTime() < 1) {
      // Less than one second left already counts as finished: with 1 left the line still runs,
      // with 0 it can be collected.
      status = line.bUpgrading ? kUpgradeFinish : invent ? kInventFinish : kProduceFinish;
    } else {
      status = line.bUpgrading ? kUpgrading : invent ? kInventing : kProducing;
    }
  }
  if (status.empty()) Log::Error("error : cannot decide status");
  return !status.empty();
}

void WorkLineItem::Update() {
  if (!workLine || !DecideStatus()) return;
  // Each status has exactly one row in the table, so a single row is drawn.
  for (const WorkLineLook& look : kLooks) {
    if (status == look.status) ShowStatus(look);
  }
}

// Sets visibility along with the texts, because the same widgets serve all statuses and would
// otherwise keep what the previous one left behind.
void WorkLineItem::ShowStatus(const WorkLineLook& look) const {
  goBackground->color = look.tone == Tone::finished ? Palette::kGoodCard : Palette::kCard;
  goBackground->edgeColor = look.tone == Tone::finished ? Palette::kGreen : Colors::kClear;
  goTextStatus->SetActive(look.statusKey != nullptr);
  if (look.statusKey) goTextStatus->SetText(LangHelper::GetString(look.statusKey));
  goTextStatus->color = look.tone == Tone::running ? Palette::kBlue : Palette::kText;
  goTextFinish->SetActive(look.finishKey != nullptr);
  if (look.finishKey) goTextFinish->SetText(LangHelper::GetString(look.finishKey));
  goTextHint->SetActive(look.hintKey != nullptr);
  if (look.hintKey) goTextHint->SetText(LangHelper::GetString(look.hintKey));
  goLevel->SetActive(look.level);
  goLevel->SetText(LevelText(workLine->level));
  goQuestMark->SetActive(HasChoice(*workLine) && GameHelper::IsQuestItem(workLine->equitmentId, false));

  ShowIcon(look);
  ShowWorkContent(look);
  ShowTime(look);
  // A job can be sped up once. After OnSpeedUp stores a positive reduction the button stays away
  // until StartJob or StopJob sets it back to 0.
  buttonSpeedUp->SetActive((look.buttons & kSpeedUp) != 0 && workLine->reduceTime <= 0);
  buttonCancel->SetActive((look.buttons & kCancel) != 0);
  buttonStart->SetActive((look.buttons & kStart) != 0);
  buttonUpgrade->SetActive((look.buttons & kUpgrade) != 0 &&
                           workLine->level < GameHelper::GetWorkLineMaxLevel(workLine->storeType));
  // An idle production line at its highest level loses its only button, and the column is hidden
  // with it.
  goButtons->SetActive(buttonSpeedUp->IsActive() || buttonCancel->IsActive() || buttonStart->IsActive() ||
                       buttonUpgrade->IsActive());
  if (buttonStart->IsActive()) ShowStartButton();
  if (buttonUpgrade->IsActive()) ShowUpgradeButton();
}

void WorkLineItem::ShowIcon(const WorkLineLook& look) const {
  goImageBase->SetActive(look.icon != IconKind::none);
  // Reset first, since the placeholder tints this same image and a real item must not inherit the
  // dim colour.
  goImage->color = Colors::kWhite;
  if (look.icon == IconKind::placeholder) {
    goImageRare->rarity = RarityFrame::kEmpty;
    goImage->sprite = SpriteHelper::GetSprite(kPlaceholderSprite);
    goImage->color = Palette::kDim;
  } else if (look.icon == IconKind::item) {
    const auto item = EquipmentHelper::GetEquipmentData(workLine->equitmentId);
    goImageRare->rarity = item ? item->rare : RarityFrame::kEmpty;
    goImage->sprite = item ? SpriteHelper::GetSprite(item->spriteId) : nullptr;
  } else {
    goImage->sprite = nullptr;
  }
}

// Fills one label with what fits the status. The caption for the longest batch appears only beside
// that duration, as the other contents explain themselves.
void WorkLineItem::ShowWorkContent(const WorkLineLook& look) const {
  const WorkLine& line = *workLine;
  goTextLongest->SetActive(look.content == Content::longestBatch);
  goTextWorkContent->SetActive(look.content != Content::hidden);
  switch (look.content) {
    case Content::hidden:
      break;
    case Content::longestBatch:
      goTextWorkContent->SetText(Util::Time2String(GameHelper::GetWorkLineMaxTime(line.level)));
      break;
    case Content::name:
      goTextWorkContent->SetText(ItemName(line));
      break;
    // Three swords waiting to start read "Swordx3"; once running or finished they read "Sword x
    // 3".
    case Content::nameByNum:
      goTextWorkContent->SetText(ItemName(line) + "x" + std::to_string(line.num));
      break;
    case Content::nameTimesNum:
      goTextWorkContent->SetText(ItemName(line) + " x " + std::to_string(line.num));
      break;
    case Content::levels:
      // A line at level 2 reads "Lv.2 - Lv.3" both during the upgrade and after it, because the
      // level rises only when Finish collects it.
      goTextWorkContent->SetText(LevelText(line.level) + " - " + LevelText(line.level + 1));
      break;
  }
}

void WorkLineItem::ShowTime(const WorkLineLook& look) const {
  const WorkLine& line = *workLine;
  goTime->SetActive(look.clock != Clock::hidden);
  goSlider->SetActive(look.clock == Clock::running);
  if (look.clock == Clock::jobLength) {
    const bool invent = line.workLineType == Type::invent;
    goTime->SetText(Util::Time2String(invent ? GameHelper::GetEquipmentInventTime(line.equitmentId)
                                             : GameHelper::GetProduceTime(line.equitmentId, line.num)));
  } else if (look.clock == Clock::running) {
    // A reduction moves the end and leaves the start: start 100, length 60 and reduction 20 end at
    // 140. A reduction longer than the job would put the end before the start, so the slider's
    // range is held at the start below.
    const double end = line.startTime + line.totalTime - line.reduceTime;
    goSlider->SetColor(BarColor(line));
    goSlider->InitValue(GameData::main->time, line.startTime, std::max(line.startTime, end));
    goTime->SetText(Util::Time2String(line.GetLeftTime()));
  }
}

// Runs each frame while the button shows, so the button follows the storage as materials come and
// go.
void WorkLineItem::ShowStartButton() const {
  const WorkLine& line = *workLine;
  buttonStart->SetEnabled(line.workLineType == Type::invent ? GameHelper::CheckInvent(line.equitmentId)
                                                            : GameHelper::CheckProduce(line.equitmentId, line.num));
}

void WorkLineItem::ShowUpgradeButton() const {
  const int cost = GameHelper::GetWorkLineUpgradeCost(*workLine);
  buttonUpgrade->SetEnabled(GameData::main->money >= cost);
  goTextUpgradeMoney->SetText(Util::FormatNumber(cost));
  goTextUpgradeTime->SetText(Util::Time2String(GameHelper::GetWorkLineUpgradeTime(*workLine)));
  // Both labels are widgets of their own inside the button, so its text colour has to be copied to
  // them after SetEnabled.
  goTextUpgradeMoney->color = goTextUpgradeTime->color = buttonUpgrade->TextColor();
}

// Makes the same two tests as OnPointerClick, so a line reacts to the pointer just when a tap
// would do something. A running line fails both.
bool WorkLineItem::IsTappable() const {
  return workLine && (status.starts_with("idle_") || status.find("finish") != std::string::npos);
}

void WorkLineItem::OnPointerEnter() {
  if (IsTappable()) TappableWidget::OnPointerEnter();
}

// A line with a choice is still idle, so a tap opens the picker again and the choice can be
// changed before the start.
void WorkLineItem::OnPointerClick() {
  if (!workLine) return;
  if (status.starts_with("idle_")) {
    Select();
  } else if (status.find("finish") != std::string::npos) {
    Finish();
  }
}

void WorkLineItem::Select() {
  if (workLine) DialogSelectEquipmentDetail::main->Show(workLine, this);
}

// Takes the picker's answer. Only the choice is recorded here; materials and money are not taken
// until StartWorkLine.
void WorkLineItem::OnSelectedEquipment(const std::string& id, int num) {
  // The line may have been started or replaced while the picker was open.
  if (num <= 0 || !workLine || workLine->startTime >= 0) return;
  workLine->equitmentId = id;
  workLine->num = num;
  GameData::Save();
}

// Checks the job again at the moment of the tap and takes the materials before the clock starts,
// so a failed check costs nothing. An invention also costs money, which a batch does not.
void WorkLineItem::StartWorkLine() {
  if (!workLine) return;
  WorkLine& line = *workLine;
  if (status == kIdleSelectedProduce) {
    if (GameHelper::CheckProduce(line.equitmentId, line.num)) {
      GameHelper::TakeRes(GameHelper::GetProduceRes(line.equitmentId, line.num));
      StartJob(line, GameHelper::GetProduceTime(line.equitmentId, line.num));
    }
  } else if (status == kIdleSelectedInvent) {
    if (GameHelper::CheckInvent(line.equitmentId)) {
      GameHelper::TakeRes(GameHelper::GetInventRes(line.equitmentId));
      GameData::main->money -= GameHelper::GetInventCost(line.equitmentId);
      StartJob(line, GameHelper::GetInventTime(line.equitmentId));
    }
  } else {
    Log::Error("error status:{}", status);
  }
  GameData::Save();
}

// Hands out a finished job according to its status. An upgrade or an invention clears the line,
// while a collected batch keeps its item and number for another run.
void WorkLineItem::Finish() {
  if (!workLine) return;
  WorkLine& line = *workLine;
  if (status == kUpgradeFinish) {
    // This must come before the level is raised: line.level is still the old level here, and level
    // + 1 the one just reached.
    DialogUpgradeConfirm::main->ShowUpgradeFinish(line.level, LineFactLabels(), LineFacts(line.level),
                                                  LineFacts(line.level + 1));
    ++line.level;
    GameData::CheckAll();
    ClearLine(line);
    SoundHelper::PlayAudio(Sound::kProductionDone);
  } else if (status == kInventFinish) {
    // The name and the id have to be used before ClearLine empties equitmentId.
    DialogAlert::main->Show(LangHelper::GetString("wd_can_produce") + ItemName(line) + LangHelper::GetString("wd_le"));
    GameHelper::MakeEquipmentInventedStatus(line.equitmentId);
    ClearLine(line);
    SoundHelper::PlayAudio(Sound::kProductionDone);
  } else if (status == kProduceFinish) {
    // Without a result the job is not stopped, so the line stays finished and can be tapped again.
    if (const auto result = GameHelper::GetProduceResult(line)) {
      GameHelper::StoreEquipment(*result);
      DialogGain::main->Show(LangHelper::GetString(kProduceFinish), DictInt(*result), 0);
      GameHelper::AddProduceLog(*result);
      SoundHelper::PlayAudio(Sound::kProductionDone);
      StopJob(line);
    }
  } else {
    Log::Error("error status:{}", status);
  }
  SoundHelper::PlayAudio(Sound::kUpgradeDone);
  GameData::Save();
}

// A choice that has not been started has cost nothing yet, so it is dropped without asking. A
// running job goes through the confirmation, whose answer reaches OnYes.
void WorkLineItem::AskCancel() {
  if (status == kIdleSelectedInvent || status == kIdleSelectedProduce) return Cancel();
  DialogConfirm::main->Show(LangHelper::GetString("cancel_working_job"), this, kCancelCallId);
}

// Works out what a cancelled job gives back: half of each material, rounded up. An upgrade returns
// nothing, as it took money and no materials, and the money spent on an invention is not part of
// the refund either.
DictInt WorkLineItem::Refund() const {
  const WorkLine& line = *workLine;
  if (line.bUpgrading) return {};
  const bool invent = line.workLineType == Type::invent;
  DictInt refund =
      invent ? GameHelper::GetInventRes(line.equitmentId) : GameHelper::GetProduceRes(line.equitmentId, line.num);
  for (auto entry = refund.begin(); entry != refund.end(); ++entry) {
    const std::string& id = entry->first;
    // A blueprint that the player holds again is not given back a second time.
    const bool heldBlueprint = invent && id.starts_with(Res::kBlueprintPrefix) && GameHelper::CanTakeRes(id, 1);
    // Of five, (5 + 1) / 2 = 3 come back; of four, 2; a single piece comes back whole. The
    // saturating sum keeps the largest int from overflowing.
    entry.value() = heldBlueprint ? 0 : Saturating::Add(entry->second, 1) / 2;
  }
  return refund;
}

// Serves both a waiting choice and a running job. Only the two waiting statuses contain
// "selected"; they lose the item and need no refund.
void WorkLineItem::Cancel() {
  if (!workLine) return;
  WorkLine& line = *workLine;
  if (status.find("selected") != std::string::npos) {
    line.equitmentId.clear();
  } else {
    // The refund comes before StopJob, which resets bUpgrading; after it, a cancelled upgrade
    // would be refunded like a job with materials.
    GameHelper::StoreRes(Refund());
    StopJob(line);
  }
  SoundHelper::PlayAudio(Sound::kError);
  GameData::Save();
}

// Only opens the confirmation. The money is taken and the clock started in OnYes, once the player
// agrees.
void WorkLineItem::Upgrade() {
  if (!workLine || status != kIdleProduce) return;
  const int cost = GameHelper::GetWorkLineUpgradeCost(*workLine);
  if (GameData::main->money < cost) return;
  DialogUpgradeConfirm::main->Show(workLine->level, cost, LineFactLabels(), LineFacts(workLine->level),
                                   LineFacts(workLine->level + 1), this, kUpgradeCallId);
}

void WorkLineItem::OnYes(const std::string& callId) {
  if (!workLine) return;
  WorkLine& line = *workLine;
  // Cancel saves the game itself, so nothing is left to do here.
  if (callId == kCancelCallId) return Cancel();
  if (callId == kUpgradeCallId) {
    // Worked out afresh, because time has passed since the question was shown.
    const int cost = GameHelper::GetWorkLineUpgradeCost(line);
    // Only a line that is still idle, and only for money that is still there.
    if (line.startTime < 0 && GameData::main->money >= cost) {
      line.startTime = GameData::main->time;
      line.totalTime = GameHelper::GetWorkLineUpgradeTime(line);
      line.bUpgrading = true;
      GameData::main->money -= cost;
      SoundHelper::PlayAudio(Sound::kHammer);
    }
    GameData::Save();
  }
}

void WorkLineItem::SpeedUp() {
  if (workLine) DialogSpeedUp::main->Show(workLine->GetLeftTime(), SpeedUpType::kWorkLine, this);
}

void WorkLineItem::OnSpeedUp(int sec) {
  if (!workLine) return;
  // Replaces the reduction instead of adding to it. totalTime keeps the full length, and ShowTime
  // subtracts the reduction from the end.
  workLine->reduceTime = sec;
  SoundHelper::PlayAudio(Sound::kClick);
  GameData::Save();
}
