/*
 * Rolls one floor of the endless stage from its index and the tables. The size is set first,
 * because the number of ordinary monsters is a share of the floor's area. The monster and object
 * lists are drawn with repetition from filtered table ids and stored as the text of an id-to-count
 * dictionary. Beside each monster list goes a count of how many the floor can ask to have killed.
 */
#include "combat/endless_floor.h"

#include <algorithm>
#include <string>
#include <vector>

#include "combat/interaction.h"
#include "economy/chance.h"
#include "platform/log.h"
#include "tables/ids.h"
#include "tables/monster_helper.h"
#include "tables/util.h"

namespace EndlessFloor {
namespace {

using Chance::Between;
using MonsterHelper::MonsterData;
using StageHelper::StageData;
using Ids = std::vector<std::string>;

constexpr char kLightDove[] = "光鸽";     // Never appears.
constexpr char kHellBomb[] = "地狱炸弹";  // Only as an ordinary monster.
constexpr char kWraithKing[] = "巫幽王";  // These two lead a floor only in the depths.
constexpr char kDarkApostle[] = "邪神使徒";
constexpr int kDepths = 100;

// Every fifth floor ends in a big boss, and the one before it has a camp.
constexpr int kCycle = 5;
constexpr int kCampIndex = 3;
constexpr int kBigBossIndex = 4;

// From this floor on the costs of a turn grow more slowly.
constexpr int kCostKnee = 120;

// Two straight lines that meet at the knee: `atKnee` has to equal `slope` times `kCostKnee`, or
// costs jump there. For supplies 0.05 * 120 = 6, for sanity 0.04 * 120 = 4.8.
struct CostCurve {
  float slope;
  float atKnee;
  float lateSlope;
};

constexpr CostCurve kSupplyCost{0.05f, 6, 0.03f};
constexpr CostCurve kSanityCost{0.04f, 4.8f, 0.025f};

// The random offset shifts the depth, not the cost, so it weighs less on the flatter line. Floor
// 40 with an offset of 2 costs 42 * 0.05 = 2.1 in supplies; floor 160 with no offset costs 40 *
// 0.03 + 6 = 7.2.
float DrawCost(int floorIndex, CostCurve curve) {
  const float depth = static_cast<float>(floorIndex) + static_cast<float>(Between(-5, 4));
  // On the first floors a negative offset outweighs the index, and the cost stops at 0.
  if (floorIndex < kCostKnee) return std::max(0.0f, depth * curve.slope);
  // Just past the knee a negative offset may lead back before it; the limit then holds the cost at
  // `atKnee`. Floor 121 with an offset of -3 costs 6 in supplies.
  return std::max(0.0f, (depth - kCostKnee) * curve.lateSlope) + curve.atKnee;
}

// Adds `count` picks to `picks` and gives how many it made: none when there is no candidate.
int AddPicks(const Ids& candidates, int count, const char* what, DictInt& picks) {
  // A count of 0 asks for nothing, so an empty list is then no error.
  if (candidates.empty() && count > 0) {
    Log::Error("the tables have no {} for the endless stage", what);
    return 0;
  }
  // The same id may be picked again, which raises its count.
  for (int i = 0; i < count; ++i) ++picks[Chance::Pick(candidates)];
  return count;
}

template <class Accepts>
Ids MonsterIds(Accepts accepts) {
  Ids ids = MonsterHelper::GetAllDictDataKeys();
  // The test for an empty id stands before the reads of the record, so such an id is dropped
  // without touching one.
  std::erase_if(ids, [&](const std::string& id) {
    const auto monster = MonsterHelper::GetMonsterData(id);
    return id.empty() || id == kLightDove || !monster->isInfinate || !accepts(*monster);
  });
  return ids;
}

// Writes the picks to `infos` and gives how many of the `toKill` the floor can ask for.
int PickMonsters(const Ids& candidates, int count, int toKill, const char* what, std::string& infos) {
  DictInt picks;
  const int picked = AddPicks(candidates, count, what, picks);
  infos = Util::Dict2StringInt(picks);
  // With no candidates nothing is picked, and the number to kill falls to 0 too, so the floor does
  // not demand monsters it lacks.
  return std::min(toKill, picked);
}

void AddOrdinaryMonsters(StageData& floor) {
  const float density = Random::Float(0.10f, 0.15f);
  // The fraction is cut off: a density of 0.12 on 8 by 10 cells gives 9.6, hence 9 monsters.
  const int count = static_cast<int>(density * static_cast<float>(floor.width) * static_cast<float>(floor.height));
  const Ids ids = MonsterIds([](const MonsterData& monster) { return !monster.isBigBoss; });
  floor.monsterCount = PickMonsters(ids, count, Between(0, count), "monster", floor.strMonsterInfos);
}

void AddElites(StageData& floor) {
  const int count = Between(2, 5);
  // Elites come from the same pool as ordinary monsters, less the bomb.
  const Ids ids = MonsterIds([](const MonsterData& monster) { return !monster.isBigBoss && monster.id != kHellBomb; });
  floor.eliteCount = PickMonsters(ids, count, Between(0, count), "elite", floor.strEliteInfos);
}

void AddBoss(StageData& floor, int floorIndex) {
  const Ids ids = MonsterIds([floorIndex](const MonsterData& monster) {
    if (floorIndex < kDepths && (monster.id == kWraithKing || monster.id == kDarkApostle)) return false;
    // Big bosses and others exclude each other here: index 14 leaves 4 after division by 5 and
    // draws a big boss, index 15 leaves 0 and draws from the rest.
    return monster.id != kHellBomb && monster.isBigBoss == (floorIndex % kCycle == kBigBossIndex);
  });
  floor.bossCount = PickMonsters(ids, 1, 1, "boss", floor.strBossInfos);
}

void AddInteractions(StageData& floor, int floorIndex) {
  using namespace InteractionId;
  Ids traps;
  Ids chests;
  Ids others;
  for (const std::string& id : InteractionHelper::GetAllDictDataKeys()) {
    const auto has = [&id](const char* mark) { return id.find(mark) != std::string::npos; };
    if (has(kTrapMark)) traps.push_back(id);
    if (has(kChestMark)) chests.push_back(id);
    // Exits and camps stay out of the random objects because they are placed by rule below.
    if (!id.empty() && !has(kTrapMark) && !has(kChestMark) && !has(kExit) && !has(kCampMark)) others.push_back(id);
  }
  // The exit is entered before the draws, so it is there even if every list is empty.
  DictInt picks{{kExit, 1}};
  AddPicks(traps, Between(1, 4), "trap", picks);
  AddPicks(chests, Between(1, 3), "chest", picks);
  AddPicks(others, Between(0, 3), "other object", picks);
  if (floorIndex % kCycle == kCampIndex) picks[kAbandonedCamp] = 1;
  floor.strInteractions = Util::Dict2StringInt(picks);
}

}  // namespace

RecordPtr<StageData> Generate(int floorIndex) {
  auto floor = std::make_shared<StageData>();
  floor->id = StageId::kEndlessText;
  floor->name_zhs = "沃拉枢纽";
  floor->name_zht = "沃拉樞紐";
  floor->name_en = "vorlax hub";
  floor->width = Between(6, 9);
  floor->height = Between(6, 12);
  // Two floors share a level: indexes 0 and 1 have level 1, 2 and 3 have level 2.
  floor->level = floorIndex / 2 + 1;
  // Each cost rolls its own offset, so food and light can differ on one floor.
  floor->foodCostPerTurn = DrawCost(floorIndex, kSupplyCost);
  floor->lightCostPerTurn = DrawCost(floorIndex, kSupplyCost);
  floor->sanCostPerTurn = DrawCost(floorIndex, kSanityCost);
  AddOrdinaryMonsters(*floor);
  AddElites(*floor);
  AddBoss(*floor, floorIndex);
  AddInteractions(*floor, floorIndex);
  StageHelper::tempStageData = floor;
  return floor;
}

}  // namespace EndlessFloor
