// The snapshot of an expedition that was left half-way, and its form in the save file.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "combat/stage.h"
#include "combat/team.h"
#include "options/json.h"

struct BattleData {
  // The running expedition as it stands. `team` and `stage` are the live records, not copies.
  static BattleData Capture(int floorIndex, int totalLeftEnemy);

  // Makes this the running expedition: the hand-over, the party, the floor and an endless floor's record.
  void Restore() const;

  // A copy that later play does not change.
  Json::Document ToJson() const;

  // Checks the snapshot whole and changes nothing. One that is malformed, holds impossible numbers or names what the
  // tables lack is logged and gives none.
  static std::optional<BattleData> FromJson(const Json::Document& json);

  // Whether the snapshot waits for an answer that nothing may come before: the OK of an ending's gain dialog or the
  // revival question. Read without checking the rest of it.
  static bool WaitsForAnswer(const Json::Document& json);

  // The text that tells the player that a snapshot was dropped and where the file that held it was kept.
  static constexpr char kDroppedNotice[] = "exp_snapshot_lost";

  // Drops the current game's stored expedition when it cannot be played on, with the save file that holds it moved
  // aside as it is on disk; the player is told once the town is up. Call it after a load, before anything saves.
  static void DropIfBroken();

  void Members(Json::Archive& member);

  int stageId = 0;
  int floorIndex = 0;
  float fameChange = 0;
  int moneyTakeBack = 0;
  std::string strItemTakeBack;
  int totalLeftEnemy = 0;
  std::shared_ptr<Team> team;
  std::shared_ptr<Stage> stage;
  std::shared_ptr<StageHelper::StageData> stageData;  // Only on the endless stage.

  // An ending that has begun and waits for the OK of its gain dialog: the dialog's text key, empty while the run goes
  // on. The take above is then the one the dialog shows, and the game state already holds the ending's fame and
  // progress. A save of an older version has none of these and resumes its floor.
  std::string ending;
  bool won = false;         // The ending is a win or the end of an endless run: a stage reward follows the OK.
  bool firstClear = false;  // The win was the stage's first clear.
  // The party has fallen and the revival question waits for its answer.
  bool nearDeath = false;
  // The fall came in a fight whose turn (the monsters' half and the party's) had yet to play out.
  bool turnOwed = false;
};
