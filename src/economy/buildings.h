// What a building yields at a level, what its upgrade takes, and when it opens.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "economy/records.h"
#include "tables/ids.h"

namespace GameHelper {

struct Producer {
  const char* buildingId;
  const char* resId;
};

// The six buildings that make the base materials.
std::span<const Producer> GetProducers();

int GetBuildingLevel(const std::string& id);
int GetBuildingMaxLevel(const std::string& id);
bool IsBuildingEnable(const std::string& id);

// For the upgrade from level `lv`.
int GetBuildingUpgradeCost(const std::string& building, int lv);
int GetBuildingUpgradeTime(const std::string& building, int lv);
int GetBuildingUpgradeNeedStage(const std::string& building, int lv);

std::int64_t GetLvdianEarnPerSecond(int lv);
int GetHeroLevelMax(int lv);

// All six producers follow the same two curves. The cap is before the warehouse's extra room.
double GetProducerEarnPerSecond(int lv);
int GetProducerMax(int lv);
inline constexpr auto& GetMineEarnPerSecond = GetProducerEarnPerSecond;
inline constexpr auto& GetWoodEarnPerSecond = GetProducerEarnPerSecond;
inline constexpr auto& GetClothEarnPerSecond = GetProducerEarnPerSecond;
inline constexpr auto& GetLeatherEarnPerSecond = GetProducerEarnPerSecond;
inline constexpr auto& GetHerbEarnPerSecond = GetProducerEarnPerSecond;
inline constexpr auto& GetFoodEarnPerSecond = GetProducerEarnPerSecond;
inline constexpr auto& GetMineMax = GetProducerMax;
inline constexpr auto& GetWoodMax = GetProducerMax;
inline constexpr auto& GetClothMax = GetProducerMax;
inline constexpr auto& GetLeatherMax = GetProducerMax;
inline constexpr auto& GetHerbMax = GetProducerMax;
inline constexpr auto& GetFoodMax = GetProducerMax;

int GetHubStore(int lv);
float GetMergeRateAdd(int lv);

int GetInventLineNum(int lv);
double GetInventPointPerSecond(int lv);
int GetInventIdeaGeneralHours(int lv);  // Per point of inspiration.
int GetInventIdeaMax(int lv);

int GetProduceLineNum(EquipmentHelper::StoreType st, int lv);
double GetProducePointPerSecond(EquipmentHelper::StoreType st, int level);

// The factory of a store type; null, 0 and "" for a value that is none.
std::shared_ptr<BuildingData> GetBuildingDataByStoreType(EquipmentHelper::StoreType st);
int GetStoreLevel(EquipmentHelper::StoreType st);
inline constexpr auto& GetStoreLevelByStoreType = GetStoreLevel;
std::string GetStoreName(EquipmentHelper::StoreType st);

}  // namespace GameHelper
