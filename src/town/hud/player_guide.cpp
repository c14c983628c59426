/*
 * Leads a new player through the town with messages, driven by Update and remembered in GameData's
 * flags, where -1 means not set. One-off messages are checked every frame, whether or not the
 * guide is wanted. The guide itself waits until no dialog is open, then either asks whether it is
 * wanted or runs one step. Its main flag is 1 for wanted and 0 for skipped.
 */
#include "town/hud/player_guide.h"

#include "economy/buildings.h"
#include "economy/class_store.h"
#include "economy/game_data.h"
#include "shell/dialogs/dialog_alert.h"
#include "shell/dialogs/dialog_guide.h"
#include "tables/ids.h"
#include "tables/lang_helper.h"
#include "town/town_ids.h"

namespace {

constexpr char kOfferCall[] = "confirm_guide";
constexpr char kWanted[] = "need_guide";

struct Milestone {
  int stageDone;
  const char* flag;
  const char* textKey;
};

constexpr Milestone kMilestones[] = {
    {4, "show_salary_guide", "guide_0"},
    {9, "stage9_finish", "guide_00"},
    {StageId::kLastMain, "stage39_finishx", "guide_000"},
};

// A step comes when its building has opened, or when an earlier step is done.
struct Step {
  const char* flag;
  // Null makes a silent step: it sets its flag, which can make a later step due, and shows
  // nothing.
  const char* textKey;
  const char* building = nullptr;
  // Read only when building is null, so each step needs one of the two.
  const char* after = nullptr;
};

// Order is priority when several steps are due. The last entry must stay the closing step, because
// RunNextStep recognises the end of the guide by position.
constexpr Step kSteps[] = {
    {"guide_0", "guide_town_1", Building::kInn},
    {"guide_1", "guide_town_2", Building::kMine},
    {"guide_2", "guide_town_3", Building::kWorkshop},
    {"guide_3", "guide_town_4", Building::kWeapon},
    {"guide_4", "guide_town_5", TapId::kShop},
    {"guide_5", nullptr, TapId::kClassStore},
    {.flag = "guide_6", .textKey = "guide_town_6", .after = "guide_5"},
    {.flag = "guide_7", .textKey = "guide_town_7", .after = "guide_6"},
};

// True the one time that it sets the flag.
bool FirstTime(const char* flag) {
  if (GameData::GetFlag(flag) != -1) return false;
  GameData::SetFlag(flag, 1);
  return true;
}

void Tell(const char* textKey) { DialogAlert::main->Show(LangHelper::GetString(textKey)); }

void ShowOneOffMessages() {
  for (const Milestone& milestone : kMilestones) {
    // The stage must match exactly: a game lifted from stage 3 to 38 gets neither of the first two
    // messages. FirstTime stands last because it uses up the flag.
    if (GameData::main->stageDone == milestone.stageDone && FirstTime(milestone.flag)) Tell(milestone.textKey);
  }
  if (GameData::GetFlag("show_battle_guide") == 1 && FirstTime("blackshop_guide")) {
    DialogGuide::main->Show(std::vector<std::string>{"guide/guide3_1", "guide/guide3_2"});
  }
}

// Runs at most one step per call and passes over those not due: with the inn's step done, the mine
// closed and the workshop open, the workshop's step comes next.
void RunNextStep() {
  for (const Step& step : kSteps) {
    const bool due = step.building ? GameHelper::IsBuildingEnable(step.building) : GameData::GetFlag(step.after) == 1;
    // Due is tested first, or FirstTime would mark a step as done before its time.
    if (!due || !FirstTime(step.flag)) continue;
    if (step.textKey) Tell(step.textKey);
    if (&step == std::end(kSteps) - 1) GameHelper::FixMajors();
    return;
  }
}

}  // namespace

// An unanswered offer reads -1 and so does not count as skipped.
bool PlayerGuide::IsSkipped() { return GameData::GetFlag(kWanted) == 0; }

void PlayerGuide::Skip() { GameData::SetFlag(kWanted, 0); }

void PlayerGuide::Restart() {
  GameData::SetFlag(kWanted, 1);
  // Clears just the steps' flags, so the steps play again while the one-off messages stay shown.
  for (const Step& step : kSteps) GameData::RemoveFlag(step.flag);
}

void PlayerGuide::Update() {
  ShowOneOffMessages();
  if (!Dialog::IsAllHide()) return;
  const int wanted = GameData::GetFlag(kWanted);
  // The value was read before the offer, so no step runs in the same frame; while the offer is
  // open, the check above returns early.
  if (wanted == -1) DialogConfirm::main->Show(LangHelper::GetString("guide_new"), this, kOfferCall, this);
  if (wanted == 1) RunNextStep();
}

void PlayerGuide::OnNo(const std::string& callId) {
  if (callId == kOfferCall) Skip();
}

void PlayerGuide::OnYes(const std::string& callId) {
  if (callId == kOfferCall) GameData::SetFlag(kWanted, 1);
}
