// Leaving an expedition half-way, and taking it up again.
//
// The game state keeps the snapshot as the text it was taken as, so a save during a resumed run stores it as it was.

#include "combat/battle_data.h"
#include "economy/game_data.h"
#include "engine/scene.h"
#include "expedition/battle_main.h"
#include "expedition/dialog_gameover.h"
#include "platform/log.h"
#include "shell/control_manager.h"
#include "shell/dialog.h"
#include "tables/lang_helper.h"
#include "tables/scene_names.h"

bool BattleMain::CanLeave() const { return !IsChangingFloor() && !HasOutcome() && ControlManager::controlable(); }

void BattleMain::TempLeave() {
  if (!CanLeave()) return;
  DialogConfirm::main->Show(LangHelper::GetString("wd_leave_hint"), Weak([this] {
                              SaveBattleData();
                              Scene::Load(SceneName::kTown);
                            }));
}

bool BattleMain::IsSettled() const {
  // Open dialogs hold one lock step each; any other step is a turn or an animation still playing out, and a snapshot
  // would keep half of it. A party at the brink of death is stored with its question pending.
  return floorLaid_ && !IsChangingFloor() && !HasOutcome() &&
         ControlManager::GetValue() == static_cast<int>(Dialog::Shown().size());
}

void BattleMain::OnQuit() {
  if (IsSettled()) SaveBattleData();
}

void BattleMain::KeepRun() {
  // A step is a tap on a cell or an answer in a dialog; a turn or a floor change ends by giving back the lock. Panning
  // the floor is none.
  const int dialogs = static_cast<int>(Dialog::Shown().size());
  if (dialogs != dialogsShown_) runMoved_ = true;
  dialogsShown_ = dialogs;
  if (!runMoved_ || !IsSettled()) return;
  runMoved_ = false;
  SaveBattleData();
}

void BattleMain::SaveBattleData() {
  BattleData snapshot = BattleData::Capture(floorIndex, totalLeftEnemy);
  snapshot.ending = ending_;
  snapshot.won = bWin;
  snapshot.firstClear = bKaihuangWin;
  snapshot.nearDeath = nearDeath_;
  snapshot.turnOwed = turnOwed_;
  GameData::main->battleData = snapshot.ToJson();
  GameData::main->inbattle = true;
  GameData::Save();
}

bool BattleMain::LoadBattleData() {
  if (GameData::main->battleData.IsNull()) {
    Log::Error("the game was in an expedition, but kept no snapshot of it");
    return false;
  }
  const std::optional<BattleData> snapshot = BattleData::FromJson(GameData::main->battleData);
  if (!snapshot) return false;
  snapshot->Restore();
  floorIndex = snapshot->floorIndex;
  totalLeftEnemy = snapshot->totalLeftEnemy;
  ending_ = snapshot->ending;
  outcome_ = !ending_.empty();
  bWin = snapshot->won && !ending_.empty();
  bKaihuangWin = snapshot->firstClear && !ending_.empty();
  nearDeath_ = snapshot->nearDeath && ending_.empty();
  turnOwed_ = snapshot->turnOwed && ending_.empty();
  return true;
}

void BattleMain::Revived() {
  if (HasOutcome() || !nearDeath_) return;
  nearDeath_ = false;
  SaveBattleData();
}

void BattleMain::ClearBattleData() {
  GameData::main->inbattle = false;
  GameData::main->battleData = {};
  GameData::Save();
}
