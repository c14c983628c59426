// The equipment table, with the quality variants and curse instances derived from it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tables/dict.h"
#include "tables/record.h"

namespace EquipmentHelper {

enum class StoreType { weapon, armor, jewelry, grocery };

inline constexpr StoreType kStoreTypes[] = {StoreType::weapon, StoreType::armor, StoreType::jewelry,
                                            StoreType::grocery};
inline constexpr int kCurseRarity = 6;

struct EquipmentData : LocalisedRecord {
  bool needUpdate = false;  // A cached curse instance is stale.
  std::string spriteId;
  StoreType storeType = StoreType::weapon;
  std::string equipmentType;  // The slot type.
  int levelNeed = 0;
  int levelReal = 0;  // The level that costs and stats are worked out at.
  float rate = 0;     // Scales every derived number.
  int rare = 0;
  int factoryLevel = 0;
  int stage = 0;       // The progress needed to invent it.
  int inventLoad = 0;  // Seconds at speed 1, like produceLoad.
  int inventCost = 0;
  float inventRate = 0;
  DictInt dictInventRes;
  int produceLoad = 0;
  DictInt dictProduceRes;
  bool batch = true;  // Made of base materials alone.
  int price = 0;
  int sellTime = 0;
  int atkp = 0;
  int atkm = 0;
  int mp = 0;
  int defp = 0;
  int defm = 0;
  int hp = 0;
  std::string strAtkp;
  std::string strAtkm;
  std::string strMp;
  std::string strDefp;
  std::string strDefm;
  std::string strHp;
  std::vector<std::string> listPreConditions;
  std::vector<std::string> listAdditionWords;
  std::vector<std::string> listAdditionSkills;
  bool curse = false;
};

// The ids of the curse items, in table order.
extern std::vector<std::string> listCursedEquip;

// Needs the stat table and the materials table.
void Load();

// Answers a table id, a quality id ("木剑-2") or the id of an unlocked curse item. A miss is not logged.
RecordPtr<EquipmentData> GetEquipmentData(std::string_view id);

// The table's own record, even of a curse item that the player has unlocked.
RecordPtr<EquipmentData> GetTableRecord(std::string_view id);

// Has the next lookup rebuild one curse instance, after its enhancement changed.
void SetNeedUpdate(std::string_view cid);

// Forgets them all; for when the game state is replaced.
void DropCurseInstances();

// The stat `prop` of the grade `value` on the curve of a store type.
int GetRealValue(std::string_view value, std::string_view prop, int level, StoreType st);

// A value that is no store type is logged and gives "".
std::string GetStoreTypeName(StoreType st);

// A name of no store type gives weapon.
StoreType GetStoreTypeByName(std::string_view name);

// In table order; the second also lists the quality variants derived since the load.
std::vector<std::string> GetAllEquipmentId();
std::vector<std::string> GetAllDictDataKeys();

}  // namespace EquipmentHelper
