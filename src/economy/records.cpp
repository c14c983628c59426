/*
 * Runs the timers of the town's records against the game clock. A building's Upgrade both starts
 * and completes: the first call pays and sets the start time, the next raises the level and clears
 * the timer.
 */
#include "economy/records.h"

#include "economy/buildings.h"
#include "economy/game_data.h"
#include "economy/messenger.h"
#include "economy/storage.h"
#include "tables/lang_helper.h"
#include "tables/numbers.h"
#include "tables/util.h"

void BuildingData::Upgrade() {
  if (IsUpgrading()) {
    ++level;
    GameData::CheckAll();
    Cancel();
    return;
  }

  // Priced by the level being left, as the level rises only on completion.
  const int cost = GameHelper::GetBuildingUpgradeCost(id, level);
  if (GameData::main->money < cost) {
    Messenger::Current().Alert(LangHelper::GetString("wd_not_enough_money"));
    return;
  }
  reduceUpgradeTime = 0;
  startUpgradeTime = GameData::main->time;
  GameData::main->money -= cost;
}

// Gives no money back.
void BuildingData::Cancel() {
  startUpgradeTime = kIdleTime;
  reduceUpgradeTime = 0;
}

// Replaces an earlier reduction rather than adding to it.
void BuildingData::SpeedUp(int reduce) { reduceUpgradeTime = reduce; }

int BuildingData::GetLeftTime() const {
  const double end = startUpgradeTime + GameHelper::GetBuildingUpgradeTime(id, level);
  // Start 100, duration 60, now 130 and a reduction of 10 leave 20; an overdue timer goes
  // negative.
  return Saturating::ToInt(end - GameData::main->time - reduceUpgradeTime);
}

int WorkLine::GetLeftTime() const {
  return Saturating::ToInt(startTime + totalTime - reduceTime - GameData::main->time);
}

int FarmStatus::GetLeftTime() const {
  return Saturating::ToInt(timeStart + timeTotal - timeReduce - GameData::main->time);
}

bool Quest::CanFinish() const { return GameHelper::CanTakeEquipment(Util::String2DictInt(strNeed)); }
