/*
 * Brings the numbers of a loaded game into range by moving each to the nearest bound instead of
 * refusing the file. Apply goes through the single values, then the lists, then the inventories,
 * and the LimitRecord overloads choose the fields of each record type. It works on GameData::main
 * and the static dictionaries, so the loaded game has to be made current first.
 */
#include "economy/save_limits.h"

#include <algorithm>
#include <limits>

#include "economy/game_data.h"
#include "economy/work_lines.h"
#include "tables/ids.h"

namespace SaveLimits {
namespace {

// Not a number counts as too low.
template <class T>
void Limit(T& value, std::type_identity_t<T> low, std::type_identity_t<T> high = std::numeric_limits<T>::max()) {
  // The test is `>=` because it is false for not a number, which std::min alone would let through.
  // With bounds 0 and 200, -3 becomes 0, 50 stays and 999 becomes 200.
  value = value >= low ? std::min(value, high) : low;
}

// Entries that end at 0 stay in the dictionary.
template <class V>
void LimitAmounts(Dict<V>& dict, V high = std::numeric_limits<V>::max()) {
  for (auto entry = dict.begin(); entry != dict.end(); ++entry) Limit(entry.value(), 0, high);
}

void LimitMoment(double& moment) { Limit(moment, -kClock, kClock); }

void LimitRecord(BuildingData& building) {
  Limit(building.level, 0, kLevel);
  // The lower bound is kIdleTime itself, so that this marker survives the limiting.
  Limit(building.startUpgradeTime, kIdleTime, kClock);
  Limit(building.reduceUpgradeTime, 0, kDuration);
}

void LimitRecord(FarmStatus& sweep) {
  Limit(sweep.times, 1, kBatch);
  LimitMoment(sweep.timeStart);
  Limit(sweep.timeTotal, 0, kDuration);
  Limit(sweep.timeReduce, 0, kDuration);
  Limit(sweep.dropOffset, 0, kBatch);
}

void LimitRecord(Quest& quest) { Limit(quest.questLevel, 0, kLevel); }

void LimitRecord(CurseEquip& item) { Limit(item.enhanceLevel, 0, kEnhanceLevel); }

template <class Record>
void LimitRecords(const RecordList<Record>& list) {
  for (const auto& record : list) LimitRecord(*record);
}

// The list that holds a line says what kind of line it is.
void LimitLines(const RecordList<WorkLine>& lines, WorkLine::WorkLineType type, EquipmentHelper::StoreType st) {
  for (const auto& line : lines) {
    line->workLineType = type;
    line->storeType = st;
    Limit(line->level, 1, kLevel);
    Limit(line->num, 0, kBatch);
    Limit(line->startTime, kIdleTime, kClock);
    Limit(line->totalTime, 0, kDuration);
    Limit(line->reduceTime, 0, kDuration);
  }
}

void LimitShopList(RecordList<ItemInShopInfo>& list) {
  // Must run before the loop: the lower bound of 1 would otherwise turn an empty entry into one
  // free item.
  std::erase_if(list, [](const auto& item) { return item->num <= 0; });
  for (const auto& item : list) {
    Limit(item->num, 1, kBatch);
    Limit(item->leftSellTimeEach, 0, kDuration);
  }
}

}  // namespace

void Apply() {
  GameData& game = *GameData::main;
  LimitMoment(game.speedUpTime);
  LimitMoment(game.preCalculateTime);
  LimitMoment(game.time);
  Limit(game.money, 0);
  Limit(game.moneyAdv, 0);
  // This bound can lie above GetFameMax; the next ChangeFame brings fame down to that.
  Limit(game.fame, 0, kFame);
  // -1 is a valid value here: rules such as GetFameMax add 1 to it and get 0.
  Limit(game.stageDone, -1, StageId::kLastMain);
  Limit(game.stageInfinite, -1, kEndlessFloor);

  LimitRecords(game.listBuildings);
  LimitRecords(game.listFarmStatus);
  LimitRecords(game.listQuests);
  LimitRecords(game.listCurseEquip);
  LimitShopList(game.listShopSell);
  LimitShopList(game.listShopBuy);
  LimitLines(game.listInventLines, WorkLine::WorkLineType::invent, EquipmentHelper::StoreType::weapon);
  for (const EquipmentHelper::StoreType st : EquipmentHelper::kStoreTypes) {
    LimitLines(*GameHelper::GetListWorkLinesByStoreType(st), WorkLine::WorkLineType::produce, st);
  }

  LimitAmounts(GameData::dictRes, kResAmount);
  LimitAmounts(GameData::dictEquipment);
  // Experience is a fraction that ends at 1, while equipment counts and the sell log are only kept
  // from going below 0.
  LimitAmounts(GameData::dictEquipmentExp, 1.0f);
  LimitAmounts(GameData::dictSellLog);
}

}  // namespace SaveLimits
