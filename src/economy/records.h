// The small records kept in the game state's lists. Times are seconds on the game clock.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tables/equipment_helper.h"
#include "tables/player_progress.h"

// A panel may still hold a record when a restore replaces the game, so the lists share them.
template <class Record>
using RecordList = std::vector<std::shared_ptr<Record>>;

// The start time of a timer that is not running.
inline constexpr double kIdleTime = -1;

struct BuildingData {
  std::string id;
  std::string name;
  int level = 0;
  double startUpgradeTime = kIdleTime;
  int reduceUpgradeTime = 0;

  bool IsUpgrading() const { return startUpgradeTime >= 0; }

  // Pays for and starts an upgrade when idle; completes the running one otherwise, whatever time is left.
  void Upgrade();
  void Cancel();
  void SpeedUp(int reduce);
  int GetLeftTime() const;

  void Members(Json::Archive& member);
};

// An invention line of the workshop or a production line of a factory.
struct WorkLine {
  enum class WorkLineType { produce, invent };

  WorkLineType workLineType = WorkLineType::produce;
  EquipmentHelper::StoreType storeType = EquipmentHelper::StoreType::weapon;
  int level = 1;
  std::string equitmentId;
  int num = 0;
  double startTime = kIdleTime;
  int totalTime = 0;
  int reduceTime = 0;
  bool bUpgrading = false;  // The timer is the line's own upgrade, not a job.

  int GetLeftTime() const;
  void Members(Json::Archive& member);
};

// A running sweep of a cleared stage.
struct FarmStatus {
  int times = 1;
  int stageId = 0;
  double timeStart = 0;
  double timeTotal = 0;
  double timeReduce = 0;
  int dropOffset = 0;

  int GetLeftTime() const;
  void Members(Json::Archive& member);
};

struct Quest {
  std::string name;
  std::string desc;
  int questLevel = 0;
  std::string strNeed;    // Dictionary text: the equipment to deliver.
  std::string strReward;  // Dictionary text: the resource paid for it.
  int ExpireTime = 0;

  bool CanFinish() const;
  void Members(Json::Archive& member);
};

// A rack of equipment for sale, or a line of materials that the shop offers.
struct ItemInShopInfo {
  std::string id;
  int num = 0;
  double leftSellTimeEach = 0;  // Sale points still needed before the next item sells.
  bool isEquipment = true;

  void Members(Json::Archive& member);
};
