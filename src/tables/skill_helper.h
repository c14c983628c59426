// The table of skills.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tables/levelled_record.h"

namespace SkillHelper {

enum class SkillTarget { none, melee, range };

struct SkillData : LevelledRecord {
  std::string spriteId;
  SkillTarget skillTarget = SkillTarget::none;

  // Only a levelled record has these worked out.
  int coolDown = 1;
  int castTimes = -1;  // Per expedition; -1 is unlimited.
  int costMp = 0;

  // Only a table record has their formulas.
  std::string strCoolDown;
  std::string strCastTimes;
  std::string strCostMp;
};

void Load();

// Answers a table id or a levelled id ("回城-1"). Logs a miss.
RecordPtr<SkillData> GetSkillData(std::string_view id);

// Also lists the levelled ids derived since the load.
std::vector<std::string> GetAllDictDataKeys();

SkillTarget GetSkillTargetByName(std::string_view str);
std::string GetSkillTargetName(SkillTarget st);

}  // namespace SkillHelper
