/*
 * Sweeps stages without a fight: Start appends a record with its start time and length, Of finds
 * it again, and Collect has RollLoot work out the goods, stores them and removes the record.
 * RollLoot gathers loot over the rounds and the chain of stages, then settles blueprints, adds the
 * extra drops and multiplies by the runs, in that order. The records live in
 * GameData::main->listFarmStatus. Nothing here checks that a sweep's time is up, so that is left
 * to the caller.
 */
#include "town/stages/sweeps.h"

#include <algorithm>
#include <vector>

#include "combat/interaction.h"
#include "combat/loot_helper.h"
#include "economy/chance.h"
#include "economy/game_data.h"
#include "economy/stage_rules.h"
#include "economy/storage.h"
#include "economy/work_lines.h"
#include "platform/log.h"
#include "tables/ids.h"
#include "tables/res_helper.h"
#include "tables/stage_helper.h"
#include "tables/util.h"

namespace Sweeps {
namespace {

struct Chest {
  const char* id;
  int rarity;
};

constexpr Chest kChests[] = {
    {InteractionId::kPlainChest, 1},
    {InteractionId::kSturdyChest, 2},
    {InteractionId::kOrnateChest, 3},
};

// Only these are drawn for the extra common drops.
constexpr int kCommonRarity = 2;

using StagePtr = RecordPtr<StageHelper::StageData>;

// The stage and the stages whose floors follow it, up to the first that the table lacks.
std::vector<StagePtr> Chain(int stageId) {
  // Only the first stage's subStages are followed, not those of the stages it names. A stage
  // unknown to the table gives an empty chain, which RollLoot ends up reporting as no loot.
  std::vector<StagePtr> chain;
  const StagePtr first = StageHelper::GetStageData(stageId);
  if (!first) return chain;
  chain.push_back(first);
  for (const std::string& id : first->subStages) {
    const StagePtr next = StageHelper::GetStageData(id);
    if (!next) break;
    chain.push_back(next);
  }
  return chain;
}

void AddMonsters(DictInt& loot, const StageHelper::StageData& stage, const std::string& infos, bool elite, bool boss) {
  for (const auto& [monster, count] : Util::String2DictInt(infos)) {
    for (int i = 0; i < count; ++i) {
      loot = Util::DictAddInt(loot, LootHelper::GetMonsterLoot(monster, stage.level, stage.id, elite, boss));
    }
  }
}

void AddChests(DictInt& loot, const StageHelper::StageData& stage) {
  for (const auto& [interaction, count] : Util::String2DictInt(stage.strInteractions)) {
    const auto chest = std::ranges::find_if(kChests, [&](const Chest& kind) { return interaction == kind.id; });
    if (chest == std::end(kChests)) continue;
    for (int i = 0; i < count; ++i) {
      loot = Util::DictAddInt(loot, LootHelper::GetBoxLoot(stage.level, chest->rarity, stage.id));
    }
  }
}

// A blueprint comes once, and only when the player has neither it nor its item; the other copies are fragments.
void KeepOneBlueprintEach(DictInt& loot) {
  // With three copies of a blueprint, an unknown one keeps 1 and gives 2 fragments, while a known
  // one keeps 0 and gives 3. The fragments are added after the loop, since a new key must not
  // enter the dictionary while it is being walked.
  int fragments = 0;
  for (auto entry = loot.begin(); entry != loot.end(); ++entry) {
    if (!Res::IsBlueprint(entry->first)) continue;
    int copies = entry->second;
    if (GameHelper::KnowsBlueprint(entry->first)) {
      entry.value() = 0;
    } else {
      entry.value() = 1;
      --copies;
    }
    if (copies >= 1) fragments += copies;
  }
  if (fragments > 0) loot[Res::kBlueprintFragment] += fragments;
}

// Each extra drop adds one to a common material of the take, drawn evenly among them.
void AddExtraDrops(DictInt& loot, FarmStatus& sweep) {
  std::vector<std::string> common;
  for (const auto& [id, count] : loot) {
    const auto material = ResHelper::GetResData(id);
    if (material && material->rare <= kCommonRarity) common.push_back(id);
  }
  if (common.empty()) return;
  for (; sweep.dropOffset > 0; --sweep.dropOffset) ++loot[Chance::Pick(common)];
}

}  // namespace

// Whole-number steps: ids 0 to 9 give 1 * 3 / 2 = 1 round, 10 to 19 give 3, 20 to 29 give 4, and
// from 30 on the cap of 4 gives 6. The multiplication has to come first, as 3 / 2 alone would be
// 1.
int LootRounds(int stageId) { return std::min(stageId / 10 + 1, 4) * 3 / 2; }

std::shared_ptr<FarmStatus> Of(int stageId) {
  const auto& sweeps = GameData::main->listFarmStatus;
  // Start appends, so a search from the back finds the newest record. The pointer is shared with
  // the list, so a change made through it reaches the record there.
  const auto last = std::ranges::find_if(sweeps.rbegin(), sweeps.rend(),
                                         [stageId](const auto& sweep) { return sweep->stageId == stageId; });
  return last == sweeps.rend() ? nullptr : *last;
}

void Start(int stageId, int times) {
  auto sweep = std::make_shared<FarmStatus>();
  sweep->times = times;
  sweep->stageId = stageId;
  sweep->timeStart = GameData::main->time;
  sweep->timeTotal = static_cast<double>(times) * GameHelper::GetFarmTime(stageId);
  GameData::main->listFarmStatus.push_back(std::move(sweep));
  GameData::Save();
}

std::optional<DictInt> RollLoot(FarmStatus& sweep) {
  DictInt loot;
  const std::vector<StagePtr> chain = Chain(sweep.stageId);
  for (int round = 0; round < LootRounds(sweep.stageId); ++round) {
    for (const StagePtr& stage : chain) {
      AddMonsters(loot, *stage, stage->strMonsterInfos, false, false);
      AddMonsters(loot, *stage, stage->strEliteInfos, true, false);
      AddMonsters(loot, *stage, stage->strBossInfos, false, true);
      AddChests(loot, *stage);
    }
  }
  KeepOneBlueprintEach(loot);
  if (loot.empty()) {
    Log::Error("计算掉落失败");
    return std::nullopt;
  }
  // Extra drops go in before the multiplication, so with 2 runs each one counts twice. If the take
  // has a common material, this also spends dropOffset down to 0, and a second roll of the same
  // record would get none.
  AddExtraDrops(loot, sweep);
  return Util::DictMultiInt(loot, sweep.times);
}

std::optional<DictInt> Collect(const std::shared_ptr<FarmStatus>& sweep) {
  std::optional<DictInt> loot = RollLoot(*sweep);
  if (!loot) return std::nullopt;
  GameHelper::StoreRes(*loot);
  std::erase(GameData::main->listFarmStatus, sweep);
  GameData::Save();
  return loot;
}

bool BuyClear(int stageId) {
  GameData& game = *GameData::main;
  const int price = GameHelper::GetMoneyAdvNeedForKaihuangAuto(stageId);
  if (game.moneyAdv < price) return false;
  game.moneyAdv -= price;
  // Overwritten, not raised to the higher of the two, so progress follows whatever id the caller
  // passes.
  game.stageDone = stageId;
  game.fame = 0;
  GameData::Save();
  return true;
}

}  // namespace Sweeps
