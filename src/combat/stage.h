// One playable floor: its grid, the words in force on it and the kills that open its exit.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat/map_data.h"
#include "tables/stage_helper.h"

struct Stage {
  // The floor being played. It stays set when the party is back in town.
  static inline std::shared_ptr<Stage> currentStage;

  // Lays the floor out at random. What does not fit or is unknown is logged and left out, and the counters are lowered
  // to match, so that the floor can still be finished.
  void FromStageData(const StageHelper::StageData& sd);

  RecordPtr<StageHelper::StageData> GetStageData() const;

  // Opens the exits once every counter is down to 0.
  void CheckExit();

  void DecBossCount();
  void DecEliteCount();
  void DecMonsterCount();
  void DecInteractionCount();

  void Members(Json::Archive& member);

  std::string stageId;
  MapData mapData;
  std::vector<std::string> listPlayerStageWords;
  std::vector<std::string> listMonsterStageWords;

  // Targets, not inventories: a floor may hold more monsters than it counts.
  int bossCount = 0;
  int eliteCount = 0;
  int monsterCount = 0;
  int interactionCount = 0;
};

namespace GameHelper {

// The monsters on the current floor's seen and opened cells, in cell order.
std::vector<std::shared_ptr<Monster>> GetAllMonsterShown();

}  // namespace GameHelper
