/*
 * Answers questions about stages from the stage table and the player's progress, without changing
 * the game. Stage numbers count from 0 and fall into groups of ten, on which names, sweep times
 * and ticket costs rest. Rewards run through two helpers: RewardCandidates gathers the equipment
 * of a level band, and DrawRewardItem makes one draw from it, which GenAnEquipment does once and
 * GetStageReward repeats until it has an item.
 */
#include "economy/stage_rules.h"

#include <algorithm>

#include "economy/chance.h"
#include "economy/equipment_list.h"
#include "economy/game_data.h"
#include "platform/log.h"
#include "tables/ids.h"
#include "tables/lang_helper.h"
#include "tables/numbers.h"
#include "tables/stage_helper.h"

namespace GameHelper {
namespace {

constexpr int kTips = 17;
constexpr int kTopLevel = 60;

// A band of legendary items alone gives one in a hundred draws.
constexpr int kMaxDrawsPerReward = 5000;

// 0 for a stage that the table lacks.
int MonsterLevelOf(int stageId) {
  const auto stage = StageHelper::GetStageData(stageId);
  return stage ? stage->level : 0;
}

EquipmentList RewardCandidates(int levelMin, int levelMax) {
  EquipmentList items = EquipmentRecordsOf(EquipmentHelper::GetAllEquipmentId());
  std::erase_if(items, [=](const EquipmentPtr& item) {
    return item->levelNeed < levelMin || item->levelNeed > levelMax || IsGrocery(*item);
  });
  std::ranges::reverse(items);
  if (items.empty()) Log::Error("can not gen avaliable equipment");
  return items;
}

// One roll serves both cases. An item above epic comes through only below 0.01 and otherwise gives
// "". For the rest the roll sets the quality: epic below 0.02, fine below 0.1, good above that.
std::string DrawRewardItem(const EquipmentList& candidates) {
  const EquipmentPtr& item = Chance::Pick(candidates);
  const float roll = Chance::Roll();
  if (item->rare > Rarity::kEpic) return roll < 0.01f ? item->id : "";
  const int target = roll < 0.02f ? Rarity::kEpic : roll < 0.1f ? Rarity::kFine : Rarity::kGood;
  return QualityId(*item, target - item->rare);
}

}  // namespace

std::string GetStageName(int stage) {
  // Stage 23 is "3-4".
  return stage > StageId::kEndless ? "" : fmt::format("{}-{}", stage / 10 + 1, stage % 10 + 1);
}

// With no stage done, stageDone is -1 and stage 0 is used.
int GetCurrentStageMonsterLevel() { return MonsterLevelOf(std::max(GameData::main->stageDone, 0)); }

int GetLevelByMonsterLevel(int lv) {
  for (int stage = 0; stage <= StageId::kLastMain; ++stage) {
    // The stage before the first one that is too strong: if that is stage 12, the answer is 11.
    if (MonsterLevelOf(stage) > lv) return std::max(1, stage - 1);
  }
  return kTopLevel;
}

// A second team comes with stageDone 9, a third with 29.
int GetFarmTeamNumMax() { return (GameData::main->stageDone + 11) / 20 + 1; }

int GetFarmTeamNum() { return static_cast<int>(GameData::main->listFarmStatus.size()); }

// One hour for stages 0 to 9, two for 10 to 19; the saturating steps keep very high stages from
// overflowing.
int GetFarmTime(int stageId) { return Saturating::Multiply(Saturating::Add(stageId, 10) / 10, 3600); }

int GetMoneyAdvNeedForKaihuangAuto(int stageId) {
  // Stage 8 costs 12. Stage 9, the last of its ten, already counts into the next step of 24 and is
  // then tripled to 72.
  const int tickets = (stageId + 1) / 10 * 12 + 12;
  return stageId % 10 == 9 ? 3 * tickets : tickets;
}

int GetMonsterDropMoney(int level, bool isElite, bool isBoss) {
  return Saturating::Multiply(level, (isElite ? 20 : 10) * (isBoss ? 4 : 1));
}

std::string GetTips() {
  // Two tips at the start and two more for each stage, until all 17 are known at stageDone 8.
  const int known = std::min(kTips, 2 * std::max(0, GameData::main->stageDone) + 2);
  return LangHelper::GetString(fmt::format("tip_{}", Chance::Between(1, known)));
}

std::string GenAnEquipment(int levelMin, int levelMax) {
  const EquipmentList candidates = RewardCandidates(levelMin, levelMax);
  return candidates.empty() ? "" : DrawRewardItem(candidates);
}

DictInt GetStageReward(int level, int count) {
  DictInt reward;
  if (count <= 0) return reward;
  const int band = std::clamp(level, -1, kTopLevel);
  // Level 20 draws from items of levels 18 to 21.
  const EquipmentList candidates = RewardCandidates(std::max(band - 2, 1), band + 1);
  for (int given = 0; given < count && !candidates.empty(); ++given) {
    std::string id;
    // Draws again after a missed legendary roll; the bound makes sure that the loop ends.
    for (int draws = 0; id.empty() && draws < kMaxDrawsPerReward; ++draws) id = DrawRewardItem(candidates);
    if (!id.empty()) ++reward[id];
  }
  return reward;
}

}  // namespace GameHelper
