/*
 * Answers what may be invented or produced, what that takes, and what a finished batch yields. The
 * checks read money, storage and the invented list but take nothing; paying is left to the caller.
 * GetProduceResult rolls a quality for each item from the proficiency, and AddProduceLog raises
 * that proficiency. Called in that order, a batch does not profit from the experience it brings.
 */
#include "economy/work_lines.h"

#include <algorithm>
#include <span>

#include "economy/buildings.h"
#include "economy/chance.h"
#include "economy/equipment_list.h"
#include "economy/game_data.h"
#include "economy/quests.h"
#include "economy/storage.h"
#include "platform/log.h"
#include "tables/ids.h"
#include "tables/numbers.h"
#include "tables/res_helper.h"
#include "tables/util.h"

namespace GameHelper {
namespace {

using EquipmentHelper::EquipmentData;
using EquipmentHelper::GetEquipmentData;
using EquipmentHelper::StoreType;

constexpr int kLoggedItems = 1000;

struct QualityOdds {
  float weight;
  int steps;
};

// The odds at full proficiency, best first; what is left over gives no step.
constexpr QualityOdds kCommonOdds[] = {{0.015f, 3}, {0.12f, 2}, {0.35f, 1}};
constexpr QualityOdds kGoodOdds[] = {{0.1f, 2}, {0.3f, 1}};
constexpr QualityOdds kFineOdds[] = {{0.2f, 1}};

// Better rarities have shorter rows, so fewer steps can be won; the rest get an empty row, with
// which RollQuality gives 0.
std::span<const QualityOdds> OddsOf(int baseRare) {
  if (baseRare == Rarity::kCommon) return kCommonOdds;
  if (baseRare == Rarity::kGood) return kGoodOdds;
  if (baseRare == Rarity::kFine) return kFineOdds;
  return {};
}

// Compares one roll with the running sum of the weights, each scaled by the proficiency. A common
// item at 0.5 has the thresholds 0.0075, 0.0675 and 0.2425: a roll of 0.05 gives 2 steps, one of
// 0.3 gives none. The rows must stand best first for this to work.
int RollQuality(std::span<const QualityOdds> row, float exp) {
  const float roll = Chance::Roll();
  float sum = 0;
  for (const QualityOdds& odds : row) {
    sum += odds.weight * exp;
    if (sum >= roll) return odds.steps;
  }
  return 0;
}

// Only blueprints count here. Other materials may be short and the item is still listed, and one
// that the table lacks does not block it.
bool HoldsBlueprintsFor(const EquipmentData& item) {
  return std::all_of(item.dictInventRes.begin(), item.dictInventRes.end(), [](const auto& entry) {
    const auto material = ResHelper::GetResData(entry.first);
    return !material || material->resType != ResType::kBlueprint || CanTakeRes(entry.first, 1);
  });
}

bool IsInventable(const EquipmentData& item) {
  return item.stage <= GameData::main->stageDone && CanEverBeInvented(item) && !IsEquipmentInvented(item.id) &&
         std::ranges::all_of(item.listPreConditions, IsEquipmentInvented) && HoldsBlueprintsFor(item);
}

std::vector<std::string> IdsOfBoth(EquipmentList first, const EquipmentList& second) {
  first.insert(first.end(), second.begin(), second.end());
  return IdsOf(first);
}

}  // namespace

RecordList<WorkLine>* GetListWorkLinesByStoreType(StoreType st) {
  switch (st) {
    case StoreType::weapon:
      return &GameData::main->listProduceLinesWeapon;
    case StoreType::armor:
      return &GameData::main->listProduceLinesArmor;
    case StoreType::jewelry:
      return &GameData::main->listProduceLinesJewelry;
    case StoreType::grocery:
      return &GameData::main->listProduceLinesGrocery;
  }
  return nullptr;
}

// The unit price steps up at levels 5 and 10 and grows with the level from 15 on. Level 5 gives
// 500 * 25 + 100 = 12600 before MakeNumberG2.
int GetWorkLineUpgradeCost(const WorkLine& wl) {
  const std::int64_t level = wl.level;
  const std::int64_t unit = level <= 4 ? 100 : level <= 9 ? 500 : level <= 14 ? 1000 : 100 * level;
  return Util::MakeNumberG2(Saturating::Add64(Saturating::Multiply64(unit, level * level), 100));
}

// Cubic growth under a linear cap that takes over at level 12: there 30 * 1728 + 30 = 51870
// exceeds 3600 * 12 + 7200 = 50400, while level 11 still takes 39960.
int GetWorkLineUpgradeTime(const WorkLine& wl) {
  const auto level = static_cast<float>(wl.level);
  const std::int64_t cubed = Saturating::ToInt(level * level * level);
  return Saturating::ToInt(std::min(cubed * 30 + 30, std::int64_t{3600} * wl.level + 7200));
}

int GetWorkLineMaxLevel(StoreType /*st*/) { return 30; }

int GetWorkLineMaxJobNum(int lv) { return 2 * lv + 5; }

// The three slopes meet at the joints: level 5 gives 3000 and level 10 gives 9000 by either
// neighbouring formula. Change a slope and its offset has to follow.
int GetWorkLineMaxTime(int lv) { return lv <= 5 ? 600 * lv : lv <= 10 ? 1200 * lv - 3000 : 3420 * lv - 25200; }

std::vector<std::string> GetAvailableInvent() {
  EquipmentList wanted, others;
  // Backwards, because among equals the item further down the table stands first.
  const EquipmentList table = EquipmentRecordsOf(EquipmentHelper::GetAllEquipmentId());
  for (auto item = table.rbegin(); item != table.rend(); ++item) {
    if (IsInventable(**item)) (IsQuestItem((*item)->id, false) ? wanted : others).push_back(*item);
  }
  SortByLevelNeed(others);
  return IdsOfBoth(std::move(wanted), others);
}

// Quest items come first, but one above epic rarity is left out altogether rather than moved to
// the others.
std::vector<std::string> GetAvailableProduce(StoreType st) {
  const int factoryLevel = GetStoreLevel(st);
  EquipmentList wanted, others;
  for (const EquipmentPtr& item : EquipmentRecordsOf(GameData::main->listEquipmentInvented)) {
    if (item->storeType != st || item->factoryLevel > factoryLevel || IsCursePiece(*item)) continue;
    if (!IsQuestItem(item->id, false)) {
      others.push_back(item);
    } else if (item->rare <= Rarity::kEpic) {
      wanted.push_back(item);
    }
  }
  SortByLevelNeed(wanted);
  SortByLevelNeed(others);
  return IdsOfBoth(std::move(wanted), others);
}

int GetInventTime(const std::string& equipmentId) {
  const EquipmentPtr item = GetEquipmentData(equipmentId);
  if (!item) return 0;
  return Saturating::ToInt(item->inventLoad / GetInventPointPerSecond(GetBuildingLevel(Building::kWorkshop)));
}

int GetInventCost(const std::string& equipmentId) {
  const EquipmentPtr item = GetEquipmentData(equipmentId);
  return item ? item->inventCost : 0;
}

const DictInt& GetInventRes(const std::string& equipmentId) {
  // Static, because a reference to it is returned.
  static const DictInt kNothing;
  const EquipmentPtr item = GetEquipmentData(equipmentId);
  return item ? item->dictInventRes : kNothing;
}

bool CheckInvent(const std::string& equipmentId) {
  const EquipmentPtr item = GetEquipmentData(equipmentId);
  return item && GameData::main->money >= item->inventCost && CanTakeRes(item->dictInventRes);
}

bool IsEquipmentInvented(const std::string& equipmentId) {
  const auto& invented = GameData::main->listEquipmentInvented;
  return std::ranges::find(invented, equipmentId) != invented.end();
}

bool KnowsBlueprint(const std::string& blueprint) {
  return CanTakeRes(blueprint, 1) || IsEquipmentInvented(Res::EquipmentOfBlueprint(blueprint));
}

void MakeEquipmentInventedStatus(const std::string& equipmentId) {
  if (IsEquipmentInvented(equipmentId)) {
    Log::Error("equipment had invented:{}", equipmentId);
    return;
  }
  GameData::main->listEquipmentInvented.push_back(equipmentId);
}

bool CanEverBeInvented(const EquipmentData& item) { return item.rare <= Rarity::kEpic; }

int GetEquipmentProduceTime(const std::string& equipmentId) {
  const EquipmentPtr item = GetEquipmentData(equipmentId);
  if (!item) return 0;
  const double speed = GetProducePointPerSecond(item->storeType, GetStoreLevel(item->storeType));
  return Saturating::ToInt(item->produceLoad / speed);
}

int GetProduceTime(const std::string& equipmentId, int num) {
  return Saturating::Multiply(num, GetEquipmentProduceTime(equipmentId));
}

DictInt GetProduceRes(const std::string& equipmentId, int num) {
  const EquipmentPtr item = GetEquipmentData(equipmentId);
  return item ? Util::DictMultiInt(item->dictProduceRes, num) : DictInt();
}

bool CheckProduce(const std::string& equipmentId, int num) {
  // The record is looked up first because an unknown id yields an empty request, which says
  // nothing about the item.
  return GetEquipmentData(equipmentId) && CanTakeRes(GetProduceRes(equipmentId, num));
}

float GetEquipmentExp(const std::string& equipmentId) {
  return ValueOr(GameData::dictEquipmentExp, Util::BaseId(equipmentId));
}

std::vector<int> RandomRare(int baseRare, int num, float exp) {
  std::vector<int> steps;
  for (int i = 0; i < num; ++i) steps.push_back(RollQuality(OddsOf(baseRare), exp));
  return steps;
}

// An idle line yields an empty result, unlike the nullopt of a line still running. Rolls are
// grouped by quality id: three items rolling 0, 0 and 2 steps count as two of one id and one of
// another.
std::optional<DictInt> GetProduceResult(const WorkLine& wl) {
  if (wl.GetLeftTime() > 0) {
    Log::Error("error  workline seems not finished");
    return std::nullopt;
  }
  const EquipmentPtr item = GetEquipmentData(wl.equitmentId);
  // What was paid for stays in the save, even when the table no longer knows it.
  if (!item) return wl.equitmentId.empty() ? DictInt() : DictInt{{wl.equitmentId, wl.num}};

  DictInt batch;
  for (const int steps : RandomRare(item->rare, wl.num, GetEquipmentExp(item->id))) ++batch[QualityId(*item, steps)];
  return batch;
}

// Each item adds 0.001 times an ease that falls with the level: at level 40 it is 2 / 3, so 30
// items add 0.02, and the sum stops at 1. The gain goes to the base id, where GetEquipmentExp
// looks, while the log keeps the quality id.
void AddProduceLog(const DictInt& dict) {
  for (const auto& [id, count] : dict) {
    const EquipmentPtr base = GetEquipmentData(Util::BaseId(id));
    if (!base) continue;
    const float ease = 2.0f / static_cast<float>(base->levelNeed / 20 + 1);
    float& exp = GameData::dictEquipmentExp[base->id];
    exp = std::min(exp + static_cast<float>(count) * 0.001f * ease, 1.0f);
    GameData::main->listEquipmentProduceLogs.push_back(fmt::format("{}:{}", id, count));
  }
  AdjustLog();
}

// Walks back from the newest entry until the counts reach 1000, then drops what is older. With
// 600, 300, 200 and 50 from newest to oldest, the sum passes the limit at 200, so that entry stays
// whole and only the 50 goes.
void AdjustLog() {
  auto& log = GameData::main->listEquipmentProduceLogs;
  auto oldestKept = log.end();
  for (std::int64_t items = 0; items < kLoggedItems && oldestKept != log.begin();) {
    items += Util::C2Int(Util::Piece(*--oldestKept, ':', 1));
  }
  log.erase(log.begin(), oldestKept);
}

}  // namespace GameHelper
