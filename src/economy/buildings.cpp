/*
 * Turns building ids and levels into yields, caps, costs, times and opening conditions. Most of it
 * is plain arithmetic on the level passed in. The opening checks and level lookups read the
 * current game through GameData, so a game must be current before they are called. Opening follows
 * a chain: the inn opens the producers, a producer the workshop, and the workshop three of the
 * factories, while a few places wait for a cleared stage instead. Upgrade sums are worked out in
 * 64 bits and narrowed to int at the end.
 */
#include "economy/buildings.h"

#include <algorithm>
#include <cmath>

#include "economy/game_data.h"
#include "tables/numbers.h"
#include "tables/util.h"

namespace GameHelper {
namespace {

using EquipmentHelper::StoreType;

// Being listed here also makes a building open with the inn and takes 50 instead of 100 off its
// upgrade cost.
constexpr Producer kProducers[] = {
    {Building::kMine, Res::kMetal},      {Building::kWood, Res::kWood}, {Building::kCloth, Res::kCloth},
    {Building::kLeather, Res::kLeather}, {Building::kHerb, Res::kHerb}, {Building::kFood, Res::kFood},
};

struct Factory {
  const char* buildingId;
  const char* name;
};

// By store type.
constexpr Factory kFactories[] = {
    {Building::kWeapon, "武器铺"},
    {Building::kArmor, "防具铺"},
    {Building::kJewelry, "珠宝铺"},
    {Building::kGrocery, "杂货铺"},
};

// How much dearer and slower than an ordinary building's an upgrade is.
struct UpgradeScale {
  const char* buildingId = "";
  int costFactor = 1;
  int costExtra = 0;
  int timeFactor = 1;
};

constexpr UpgradeScale kUpgradeScales[] = {
    {Building::kTheatre, 3, 3000, 10},
    {Building::kWarehouse, 3, 3000, 4},
    {Building::kMerge, 2, 2000, 6},
};

// These need one cleared stage more for each upgrade, which spreads the upgrades over the stages.
constexpr std::string_view kOddStageBuildings[] = {Building::kWorkshop, Building::kMine,   Building::kCloth,
                                                   Building::kHerb,     Building::kWeapon, Building::kGrocery};

// Places in the town that can be tapped but have no building record of that id.
constexpr char kShopTarget[] = "store";
constexpr char kClassStoreTarget[] = "zhiye";
constexpr char kCurseEquipmentTarget[] = "zuzhou";

struct StageGate {
  const char* id;
  int firstStageDone;
};

// A gate includes its own stage: 9 opens once stageDone is 9.
constexpr StageGate kStageGates[] = {{Building::kJewelry, 9}, {Building::kMerge, 9}, {kCurseEquipmentTarget, 59}};

// The entries of kFactories must stand in the order of the StoreType values. A negative value
// turns into a huge index, so one comparison rejects both ends.
const Factory* FactoryOf(StoreType st) {
  const auto index = static_cast<std::size_t>(st);
  return index < std::size(kFactories) ? &kFactories[index] : nullptr;
}

UpgradeScale ScaleOf(const std::string& id) {
  for (const UpgradeScale& scale : kUpgradeScales) {
    if (id == scale.buildingId) return scale;
  }
  // The defaults change nothing (times 1, plus 0), so an unlisted building keeps the ordinary cost
  // and time.
  return {};
}

bool IsProducer(const std::string& id) {
  return std::ranges::any_of(kProducers, [&id](const Producer& producer) { return id == producer.buildingId; });
}

// A building still at level 0 counts once its first upgrade is running, so the next link of the
// chain opens without waiting for it to finish.
bool IsStarted(const char* id) {
  const auto building = GameData::GetBuildingData(id);
  return building->level > 0 || building->IsUpgrading();
}

std::int64_t Squared(int lv) { return Saturating::Scale(lv, static_cast<float>(lv)); }

}  // namespace

std::span<const Producer> GetProducers() { return kProducers; }

int GetBuildingLevel(const std::string& id) { return GameData::GetBuildingData(id)->level; }

int GetBuildingMaxLevel(const std::string& id) { return id == Building::kMerge ? 25 : 60; }

bool IsBuildingEnable(const std::string& id) {
  for (const StageGate& gate : kStageGates) {
    // The stage alone decides for a gated id. The jewelry factory therefore never asks for the
    // workshop, unlike the other three.
    if (id == gate.id) return GameData::main->stageDone >= gate.firstStageDone;
  }
  if (IsProducer(id)) return IsStarted(Building::kInn);
  if (id == Building::kWorkshop) return std::ranges::any_of(kProducers, IsStarted, &Producer::buildingId);
  if (id == Building::kWeapon || id == Building::kArmor || id == Building::kGrocery) {
    return IsStarted(Building::kWorkshop);
  }
  if (id == kShopTarget) return std::ranges::any_of(kFactories, IsStarted, &Factory::buildingId);
  if (id == kClassStoreTarget) return IsStarted(Building::kShop);
  // Whatever no rule names is open, including the inn and unknown ids.
  return true;
}

// An ordinary building at level 5 comes to 300 * (25 + 1) - 100 = 7700, and the theatre to 7700 *
// 3 + 3000 = 26100, before MakeNumberG2. At level 0 the inn and ordinary buildings come to 0 and a
// producer to 50.
int GetBuildingUpgradeCost(const std::string& building, int lv) {
  if (building == Building::kInn) return Util::MakeNumberG2(Squared(lv) * 100);
  const int unit = lv <= 4 ? 100 : lv <= 9 ? 300 : lv <= 14 ? 400 : 500;
  const std::int64_t cost = unit * (Squared(lv) + 1) - (IsProducer(building) ? 50 : 100);
  const UpgradeScale scale = ScaleOf(building);
  return Util::MakeNumberG2(cost * scale.costFactor + scale.costExtra);
}

// In seconds. Level 10 gives a step of 6060, times 10 / 5 + 1 = 3, so 18180. The inn takes half of
// that, 9090, and the theatre ten times as much, 181800.
int GetBuildingUpgradeTime(const std::string& building, int lv) {
  const bool isInn = building == Building::kInn;
  if (isInn && lv == 0) return 10;
  // The straight line is the smaller only from level 241 on, so up to the maximum level of 60 the
  // square decides.
  const std::int64_t step = std::min(Squared(lv) * 60 + 60, std::int64_t{14400} * lv + 14400);
  const std::int64_t seconds = Saturating::Multiply64(step, lv / 5 + 1);
  return isInn ? Saturating::ToInt(seconds / 2) : Saturating::Multiply(seconds, ScaleOf(building).timeFactor);
}

// From level 3 the workshop needs stage 5, the wood producer 4 and the inn 2. At level 0 the
// answers are -1 or -2, which a new game's stageDone of -1 already reaches.
int GetBuildingUpgradeNeedStage(const std::string& building, int lv) {
  if (building == Building::kInn) return lv - 1;
  return std::ranges::count(kOddStageBuildings, building) > 0 ? 2 * lv - 1 : 2 * lv - 2;
}

// A fifth of the level, rounded up: 0 at level 0, 1 for levels 1 to 5, 2 from level 6. Widening
// first keeps the addition from overflowing.
std::int64_t GetLvdianEarnPerSecond(int lv) { return (std::int64_t{lv} + 4) / 5; }

int GetHeroLevelMax(int lv) { return lv + 1; }

double GetProducerEarnPerSecond(int lv) {
  const auto level = static_cast<float>(lv);
  // The plain level is the smaller only at level 0, where it holds the rate at 0 instead of 0.1.
  // Level 1 gives 0.13 and level 10 gives 0.4.
  const double rate = std::min(level, 0.03f * level + 0.1f);
  return std::nearbyint(rate * 100) / 100;
}

// Both lines give 3300 at level 10, so the cap has no jump where its growth doubles from 300 to
// 600 a level. Change one line and the other must follow.
int GetProducerMax(int lv) { return lv <= 10 ? 300 * lv + 300 : 600 * lv - 2700; }

// Twice GetProducerMax at every level, with the same bend at level 10.
int GetHubStore(int lv) { return lv <= 10 ? 600 * lv + 600 : 1200 * lv - 5400; }

float GetMergeRateAdd(int lv) { return 0.01f * static_cast<float>(lv); }

// None at level 0, then one line from level 1, two from 7 and three from 13, where it stops.
int GetInventLineNum(int lv) { return std::min((lv + 5) / 6, 3); }

double GetInventPointPerSecond(int lv) { return 0.9 + 0.1 * lv; }

// The curve would reach 0 at level 46, which no amount of progress allows.
int GetInventIdeaGeneralHours(int lv) { return std::max(1, 12 - (lv + 2) / 4); }

int GetInventIdeaMax(int lv) { return lv + 10; }

// Counts the thresholds reached: level 0 has no line, level 9 has three, and level 15 or more has
// four.
int GetProduceLineNum(StoreType /*st*/, int lv) {
  constexpr int kLevelsThatAddALine[] = {1, 4, 9, 15};
  return static_cast<int>(std::ranges::count_if(kLevelsThatAddALine, [lv](int level) { return lv >= level; }));
}

double GetProducePointPerSecond(StoreType /*st*/, int level) { return 0.9 + 0.1 * level; }

std::shared_ptr<BuildingData> GetBuildingDataByStoreType(StoreType st) {
  const Factory* factory = FactoryOf(st);
  return factory ? GameData::GetBuildingData(factory->buildingId) : nullptr;
}

int GetStoreLevel(StoreType st) {
  const auto building = GetBuildingDataByStoreType(st);
  return building ? building->level : 0;
}

std::string GetStoreName(StoreType st) {
  const Factory* factory = FactoryOf(st);
  return factory ? factory->name : "";
}

}  // namespace GameHelper
