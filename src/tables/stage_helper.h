// The table of dungeon stages.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tables/record.h"

namespace Json {
class Archive;
}

namespace StageHelper {

struct StageData : LocalisedRecord {
  std::string spriteId;
  std::vector<std::string> subStages;  // The stages whose floors follow this one's.
  int width = 0;
  int height = 0;
  int level = 0;
  int bossCount = 0;  // How many to defeat or use, like the next three.
  int eliteCount = 0;
  int monsterCount = 0;
  int interactionCount = 0;
  std::string strMapType;
  std::string strMonsterInfos;  // Dictionary text of id and count, like the next three.
  std::string strEliteInfos;
  std::string strBossInfos;
  std::string strInteractions;
  std::string strWinCondition;
  std::vector<std::string> listWordsPlayer;
  std::vector<std::string> listWordsEnemy;
  float foodCostPerTurn = 0;
  float lightCostPerTurn = 0;
  float sanCostPerTurn = 0;

  // An endless floor's record is saved with the suspended expedition.
  void Members(Json::Archive& member);
};

// The endless stage's current floor, which the expedition generates. A load leaves it alone.
extern std::shared_ptr<StageData> tempStageData;

void Load();

// The endless stage's id gives `tempStageData`. A miss is not logged.
RecordPtr<StageData> GetStageData(std::string_view id);
RecordPtr<StageData> GetStageData(int id);

// The table's ids, in table order.
std::vector<std::string> GetAllDictDataKeys();

}  // namespace StageHelper
