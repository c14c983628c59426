// The table of hero classes, and the four combat roles.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tables/record.h"

namespace MajorHelper {

enum class MajorType { tank, melee, range, healer };

struct MajorData : LocalisedRecord {
  int level = 0;
  std::string spriteId;
  std::string strAtkp;
  std::string strAtkm;
  std::string strMp;
  std::string strDefp;
  std::string strDefm;
  std::string strHp;
  int unlockStage = -1;
  std::vector<std::string> listEquipmentSlots;
  MajorType majorType = MajorType::tank;
  std::vector<std::string> listSkills;
  std::vector<std::string> listWords;
  std::vector<std::string> listPreMajor;
};

// Needs the stat table.
void Load();

RecordPtr<MajorData> GetMajorData(std::string_view id);

// A text that names no role gives melee.
MajorType GetMajorTypeByName(std::string_view str);
std::string GetMajorTypeName(MajorType mt);

// The classes open at the player's progress: those of one role, or all for "".
std::vector<std::string> GetMajorIdByType(std::string_view type);

std::vector<std::string> GetAllMajors();
std::vector<std::string> GetAllDictDataKeys();

}  // namespace MajorHelper
