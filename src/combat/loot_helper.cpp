/*
 * Rolls loot as dictionaries from id to count and hands them back without storing them. Boxes and
 * most chests first narrow the tables to candidates near a stage or the player's progress and then
 * pick among these; monster drops roll each id of a chance table. Darkness can double box items
 * and monster drops during an expedition, while chest items used from the storage ignore it.
 */
#include "combat/loot_helper.h"

#include <algorithm>
#include <vector>

#include "combat/battle_host.h"
#include "combat/scene_transfer.h"
#include "combat/team.h"
#include "economy/chance.h"
#include "economy/game_data.h"
#include "economy/storage.h"
#include "economy/work_lines.h"
#include "platform/log.h"
#include "tables/equipment_helper.h"
#include "tables/ids.h"
#include "tables/monster_helper.h"
#include "tables/numbers.h"
#include "tables/res_helper.h"
#include "tables/stage_helper.h"
#include "tables/util.h"

namespace LootHelper {
namespace {

using ResHelper::ResData;
using Resources = std::vector<RecordPtr<ResData>>;

template <class Accepts>
Resources ResourcesOf(std::string_view resType, Accepts accepts) {
  Resources found;
  for (const std::string& id : ResHelper::GetResIdByType(resType)) {
    if (auto res = ResHelper::GetResData(id); accepts(*res)) found.push_back(std::move(res));
  }
  return found;
}

// The darker it is, the likelier a find is doubled.
bool IsDoubledByDarkness() {
  // Without an expedition or a team the test stops before the roll, and nothing is doubled.
  return BattleHost::InExpedition() && Team::main && Chance::Roll() > Team::main->light / Team::GetLightMax();
}

// The number, from 1, of the main stage whose monsters come closest to this level.
int EstimateStage(int level) {
  // Stands if no stage qualifies: the level itself then serves as the stage number.
  int estimate = level;
  int closest = 0;
  for (int index = 0; index <= StageId::kLastMain; ++index) {
    const auto stage = StageHelper::GetStageData(index);
    // Keeps the highest stage level that is at most one above `level`; on a tie the earlier stage
    // wins. With stage levels 1, 4, 4, 9 and a level of 3, the second stage is chosen and the
    // result is 2.
    if (!stage || stage->level <= closest || stage->level - 1 > level) continue;
    closest = stage->level;
    estimate = index + 1;
  }
  return estimate;
}

void RollBoxItem(int stage, int boxRare, DictInt& loot) {
  // The chance of a blueprint shrinks with the stage: 12 per cent at stage 20, none from stage 100
  // on.
  const bool wantsBlueprint = Util::RandomRate(0.15f * (1 - static_cast<float>(stage) / 100));
  const Resources candidates =
      ResourcesOf(wantsBlueprint ? ResType::kBlueprint : ResType::kMaterial, [&](const ResData& res) {
        // Both level limits are exclusive: stage 20 with box rarity 2 admits levels 11 to 21 and
        // rarities up to 3.
        return res.id != Res::kBlueprintFragment && res.level > Saturating::Subtract(stage, 10) &&
               res.level < Saturating::Add(stage, boxRare) && res.rare <= std::min(3, boxRare + 1);
      });
  // The roll is lost; it does not fall back on the other kind.
  if (candidates.empty()) return;

  const auto res = Chance::Pick(candidates);
  std::string id = res->id;
  int count = 1;
  // A blueprint already in this box, carried home or known turns into fragments, one fewer than
  // its rarity but at least 1: rarity 3 gives 2.
  if (wantsBlueprint &&
      (loot.contains(id) || SceneTransfer::dictItemsTakeBack.contains(id) || GameHelper::KnowsBlueprint(id))) {
    id = Res::kBlueprintFragment;
    count = std::max(1, res->rare - 1);
  }
  // The upper bound is exclusive, so this gives 3 to 13.
  if (GameHelper::IsBaseRes(id)) count = 8 + Random::Int(-5, 6);
  loot[id] += IsDoubledByDarkness() ? 2 * count : count;
}

// What a chest item holds follows from a mark in its id.
constexpr char kResourceMark[] = "资源";
constexpr char kEquipmentMark[] = "装备";
constexpr char kPackSuffix[] = "包";
constexpr char kSmall[] = "小";
constexpr char kMedium[] = "中";
constexpr char kLarge[] = "大";

constexpr int kChestPicks = 5;
constexpr int kRareMaterialPicks = 2;  // Of an equipment chest's picks; the others are of items made in batches.
constexpr int kPackSize = 2000;

bool Contains(const std::string& id, std::string_view mark) { return id.find(mark) != std::string::npos; }

bool RollsRarity(int rare) {
  constexpr float kChances[] = {0.4f, 0.2f, 0.1f};  // Of the rarities 2 to 4; the others always come.
  // The range tests come first and keep the index within 0 to 2.
  return rare < 2 || rare > 4 || Util::RandomRate(kChances[rare - 2]);
}

bool IsNotBeyondProgress(int level) { return level <= Saturating::Add(GameData::main->stageDone, 8); }

// Both ends are included: with 30 stages done, levels 20 to 38 pass.
bool IsNearProgress(int level) {
  return level >= Saturating::Subtract(GameData::main->stageDone, 10) && IsNotBeyondProgress(level);
}

// Walks down from the chest's rarity to the first that is rolled and has a candidate. Null when there is none.
RecordPtr<ResData> PickByRarity(const Resources& candidates, int chestRare) {
  // Each step has its own roll. From rarity 4, if every rarity has candidates, the odds are 10 per
  // cent for 4, 18 for 3, 28.8 for 2 and 43.2 for 1.
  for (int rare = chestRare; rare >= 1; --rare) {
    if (!RollsRarity(rare)) continue;
    // A copy, since the next step down filters the full list again.
    Resources group = candidates;
    std::erase_if(group, [rare](const auto& res) { return res->rare != rare; });
    if (!group.empty()) return Chance::Pick(group);
  }
  return nullptr;
}

DictInt ResourceChest(int rare) {
  DictInt loot;
  for (const char* material : Res::kBaseMaterials) loot[material] = rare == 2 ? 1000 : rare == 3 ? 1'000'000 : 500;
  return loot;
}

DictInt EquipmentChest(int chestRare) {
  std::vector<RecordPtr<EquipmentHelper::EquipmentData>> batchItems;
  std::vector<RecordPtr<EquipmentHelper::EquipmentData>> otherItems;
  for (const std::string& id : EquipmentHelper::GetAllEquipmentId()) {
    const auto item = EquipmentHelper::GetEquipmentData(id);
    if (!item || item->storeType == EquipmentHelper::StoreType::grocery || !IsNearProgress(item->levelReal)) continue;
    (item->batch ? batchItems : otherItems).push_back(item);
  }
  DictInt loot;
  // A chest rarity below 1 yields nothing. The walk down inside the loop starts from at least 1
  // and ends there at the latest, as rarity 1 passes without a roll.
  for (int pick = 0; pick < kChestPicks && chestRare >= 1; ++pick) {
    const auto& candidates = pick < kRareMaterialPicks ? otherItems : batchItems;
    // The pick is dropped, not moved to the other list.
    if (candidates.empty()) continue;
    const auto item = Chance::Pick(candidates);
    int rare = chestRare;
    while (!RollsRarity(rare)) --rare;
    // An item rolled above its own rarity gets the difference as its level: rarity 1 rolled as 3
    // becomes level 2. One rolled lower stays as it is.
    ++loot[rare > item->rare ? Util::WithLevel(item->id, rare - item->rare) : item->id];
  }
  return loot;
}

DictInt MaterialChest(int rare) {
  const Resources candidates =
      ResourcesOf(ResType::kMaterial, [](const ResData& res) { return IsNearProgress(res.level); });
  DictInt loot;
  for (int pick = 0; pick < kChestPicks; ++pick) {
    // A pick that finds no rarity with candidates is skipped, so the chest may hold fewer than
    // five.
    if (const auto res = PickByRarity(candidates, rare)) ++loot[res->id];
  }
  return loot;
}

DictInt BlueprintChest(int rare) {
  // Unlike materials, blueprints have no lower level limit, so those of early stages stay in the
  // pool.
  const Resources candidates =
      ResourcesOf(ResType::kBlueprint, [](const ResData& res) { return IsNotBeyondProgress(res.level); });
  DictInt loot;
  for (int pick = 0; pick < kChestPicks && rare >= 1; ++pick) {
    const auto res = PickByRarity(candidates, rare);
    // A failed pick or a known blueprint becomes a fragment, so a chest of rarity 1 or more gives
    // five pieces in total.
    ++loot[res && !GameHelper::KnowsBlueprint(res->id) ? res->id : Res::kBlueprintFragment];
  }
  return loot;
}

// The size is read from the start of the id; without one the fame is 0.
int FameOfChest(const std::string& id) {
  if (id.starts_with(kSmall)) return 25;
  if (id.starts_with(kMedium)) return Saturating::ToInt(GameHelper::GetFameMax() * 0.5f);
  return id.starts_with(kLarge) ? Saturating::ToInt(GameHelper::GetFameMax()) : 0;
}

}  // namespace

DictInt GetBoxLoot(int levelInput, int boxRare, const std::string& /*stageId*/) {
  const int stage = EstimateStage(levelInput);
  DictInt loot;
  // Rarity 2 means five rolls. They share `loot`, so a later roll sees the blueprints found before
  // it.
  for (int roll = 0; roll < 2 * boxRare + 1; ++roll) RollBoxItem(stage, boxRare, loot);
  // The chance of extra fragments, 1 to 3 of them, rises with the stage.
  if (BattleHost::InExpedition() && Chance::Roll() > 1 - static_cast<float>(stage) / 240) {
    loot[Res::kBlueprintFragment] += Random::Int(1, 4);
  }
  return loot;
}

DictInt GetMonsterLoot(const std::string& monsterId, int /*level*/, const std::string& /*stageId*/, bool elite,
                       bool boss) {
  const auto monster = MonsterHelper::GetMonsterData(monsterId);
  if (!monster) {
    Log::Error("no loot of the unknown monster {}", monsterId);
    return {};
  }
  // The tables are merged before rolling, so an id listed in several is rolled once.
  DictFloat chances = Util::String2Dict(monster->strDropNormal);
  if (elite || boss) chances = Util::DictAddFloat(chances, Util::String2Dict(monster->strDropElite));
  // A monster that is both elite and boss gets the normal and elite drops but not those of a boss.
  if (boss && !elite) chances = Util::DictAddFloat(chances, Util::String2Dict(monster->strDropBoss));
  DictInt loot;
  for (const auto& [id, chance] : chances) {
    if (Util::RandomRate(chance)) loot[id] = IsDoubledByDarkness() ? 2 : 1;
  }
  return loot;
}

// The first mark that matches decides, so the order of these tests matters for an id with several.
// A chest that yields nothing gives an empty dictionary, which differs from the empty optional for
// an id that is no chest.
std::optional<DictInt> GetChestUseLoot(const std::string& id, int rare) {
  if (Contains(id, kResourceMark)) return ResourceChest(rare);
  if (IsEquipmentChest(id)) return EquipmentChest(rare);
  if (Contains(id, ResType::kMaterial)) return MaterialChest(rare);
  if (Contains(id, ResType::kBlueprint)) return BlueprintChest(rare);
  if (Contains(id, Res::kFame)) return DictInt{{Res::kFame, FameOfChest(id)}};
  // The loop variable is a `std::string` so that `+` can join it with the suffix; two character
  // arrays cannot be added.
  for (const std::string material : Res::kBaseMaterials) {
    if (id == material + kPackSuffix) return DictInt{{material, kPackSize}};
  }
  return std::nullopt;
}

bool IsEquipmentChest(const std::string& id) { return Contains(id, kEquipmentMark); }

}  // namespace LootHelper
