// The table of monsters.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tables/major_helper.h"
#include "tables/record.h"

namespace MonsterHelper {

struct MonsterData {
  std::string id;
  std::string name;  // A monster's texts are in one language only.
  std::string desc;
  std::string spriteId;
  std::string strAtkp;
  std::string strAtkm;
  std::string strDefp;
  std::string strDefm;
  std::string strHp;
  std::string strDropNormal;  // Dictionary text of material and chance, like the next two.
  std::string strDropElite;
  std::string strDropBoss;
  MajorHelper::MajorType majorType = MajorHelper::MajorType::tank;
  std::vector<std::string> listWords;
  bool isInfinate = true;  // May appear in the endless stage.
  bool isBigBoss = false;
};

// Needs the stat table.
void Load();

RecordPtr<MonsterData> GetMonsterData(std::string_view id);
std::vector<std::string> GetAllDictDataKeys();

}  // namespace MonsterHelper
