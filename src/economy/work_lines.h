// Invention and production: what may be made, what it takes, and what a finished batch yields.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "economy/records.h"
#include "tables/dict.h"

// An equipment id that the table lacks costs nothing, takes no time and passes neither check.
namespace GameHelper {

// Null for a value that is no store type.
RecordList<WorkLine>* GetListWorkLinesByStoreType(EquipmentHelper::StoreType st);

int GetWorkLineUpgradeCost(const WorkLine& wl);
int GetWorkLineUpgradeTime(const WorkLine& wl);
int GetWorkLineMaxLevel(EquipmentHelper::StoreType st);
int GetWorkLineMaxJobNum(int lv);
int GetWorkLineMaxTime(int lv);

// Quest items first, then from the highest level down.
std::vector<std::string> GetAvailableInvent();
std::vector<std::string> GetAvailableProduce(EquipmentHelper::StoreType st);

int GetInventTime(const std::string& equipmentId);
inline constexpr auto& GetEquipmentInventTime = GetInventTime;
int GetInventCost(const std::string& equipmentId);
const DictInt& GetInventRes(const std::string& equipmentId);  // Good until the tables are loaded again.
bool CheckInvent(const std::string& equipmentId);
bool IsEquipmentInvented(const std::string& equipmentId);
// Whether the player holds the blueprint or has invented its item: another copy is worth only a fragment.
bool KnowsBlueprint(const std::string& blueprint);
void MakeEquipmentInventedStatus(const std::string& equipmentId);

// Invention reaches no further than epic pieces: legendary ones come as stage rewards, curse ones from the altar.
bool CanEverBeInvented(const EquipmentHelper::EquipmentData& item);

int GetEquipmentProduceTime(const std::string& equipmentId);
int GetProduceTime(const std::string& equipmentId, int num);
DictInt GetProduceRes(const std::string& equipmentId, int num);
bool CheckProduce(const std::string& equipmentId, int num);

// Proficiency from 0 to 1, shared by every quality of an item.
float GetEquipmentExp(const std::string& equipmentId);

// The quality steps of `num` items.
std::vector<int> RandomRare(int baseRare, int num, float exp);

// Nothing while the batch still runs. The line is not changed.
std::optional<DictInt> GetProduceResult(const WorkLine& wl);

// Raises the proficiency for a finished batch and logs it.
void AddProduceLog(const DictInt& dict);
void AdjustLog();

}  // namespace GameHelper
