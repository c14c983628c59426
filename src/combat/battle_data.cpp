/*
 * Carries a running expedition between the globals that combat works on and one record, and
 * between that record and JSON. Capture and Restore mirror each other over SceneTransfer, Team,
 * Stage and StageHelper, so a global added to one belongs in the other. Reading goes through
 * FromJson, and DropIfBroken uses the same check to decide whether a loaded game keeps its
 * expedition.
 */
#include "combat/battle_data.h"

#include "combat/scene_transfer.h"
#include "combat/snapshot_check.h"
#include "economy/game_data.h"
#include "platform/log.h"
#include "tables/ids.h"
#include "tables/util.h"

// The fields from `ending` to `turnOwed` stay at their defaults in the result.
BattleData BattleData::Capture(int floorIndex, int totalLeftEnemy) {
  return {
      .stageId = SceneTransfer::stageId,
      .floorIndex = floorIndex,
      .fameChange = SceneTransfer::fameChange,
      .moneyTakeBack = SceneTransfer::moneyTakeBack,
      .strItemTakeBack = Util::Dict2StringInt(SceneTransfer::dictItemsTakeBack),
      .totalLeftEnemy = totalLeftEnemy,
      .team = Team::main,
      .stage = Stage::currentStage,
      .stageData = SceneTransfer::stageId == StageId::kEndless ? StageHelper::tempStageData : nullptr,
  };
}

// Afterwards the globals and this record share `team` and `stage`, so play changes both.
void BattleData::Restore() const {
  SceneTransfer::stageId = stageId;
  SceneTransfer::fameChange = fameChange;
  SceneTransfer::moneyTakeBack = moneyTakeBack;
  SceneTransfer::dictItemsTakeBack = Util::String2DictInt(strItemTakeBack);
  Team::main = team;
  Stage::currentStage = stage;
  // On other stages the old endless record stays, rather than being overwritten with null.
  if (stageId == StageId::kEndless) StageHelper::tempStageData = stageData;
}

Json::Document BattleData::ToJson() const { return Json::Document::Of(*this); }

std::optional<BattleData> BattleData::FromJson(const Json::Document& json) {
  BattleData snapshot;
  std::string fault = json.ReadInto(snapshot).error;
  // Runs only on a record that was read without error, so the first fault found is the one logged.
  if (fault.empty()) fault = FindSnapshotFault(snapshot);
  if (fault.empty()) return snapshot;
  Log::Error("the saved expedition cannot be resumed: {}", fault);
  return std::nullopt;
}

void BattleData::DropIfBroken() {
  GameData& game = *GameData::main;
  if (!game.inbattle || FromJson(game.battleData)) return;
  GameData::SetFileAside(kDroppedNotice);
  game.inbattle = false;
  game.battleData = {};
}

// Each local struct reads a single member, so damage elsewhere in the snapshot does not hide the
// answer.
bool BattleData::WaitsForAnswer(const Json::Document& json) {
  struct Ending {
    std::string ending;
    void Members(Json::Archive& member) { member("ending", ending); }
  } ending;
  struct Question {
    bool nearDeath = false;
    void Members(Json::Archive& member) { member("nearDeath", nearDeath); }
  } question;
  // A save of an older version may lack either.
  return (json.Has("ending") && json.ReadInto(ending) && !ending.ending.empty()) ||
         (json.Has("nearDeath") && json.ReadInto(question) && question.nearDeath);
}

// These strings are the keys in the save. WaitsForAnswer spells "ending" and "nearDeath" a second
// time, and the two must agree.
void BattleData::Members(Json::Archive& member) {
  member("stageId", stageId);
  member("floorIndex", floorIndex);
  member("fameChange", fameChange);
  member("moneyTakeBack", moneyTakeBack);
  member("strItemTakeBack", strItemTakeBack);
  member("totalLeftEnemy", totalLeftEnemy);
  member("team", team);
  member("stage", stage);
  member("stageData", stageData);
  member("ending", ending);
  member("won", won);
  member("firstClear", firstClear);
  member("nearDeath", nearDeath);
  member("turnOwed", turnOwed);
}
