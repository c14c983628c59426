// Small rules about stages: their names and levels, sweeps, rewards and hints.
#pragma once

#include <string>

#include "tables/dict.h"

namespace GameHelper {

std::string GetStageName(int stage);
int GetCurrentStageMonsterLevel();
int GetLevelByMonsterLevel(int lv);

int GetFarmTeamNumMax();
int GetFarmTeamNum();
int GetFarmTime(int stageId);

int GetMoneyAdvNeedForKaihuangAuto(int stageId);
int GetMonsterDropMoney(int level, bool isElite, bool isBoss);
std::string GetTips();

// "" when the band holds no item, or when a legendary pick misses its roll.
std::string GenAnEquipment(int levelMin, int levelMax);

// Fewer than `count` items when the level's band has none to give.
DictInt GetStageReward(int level, int count);

}  // namespace GameHelper
