/*
 * Lays out a random floor from a stage record, counts its targets down and opens its exits.
 * FromStageData makes the grid, lets a Populator place monsters and then interactions from one
 * shrinking list of free cells, and picks the start last, when the shooters to keep away from are
 * in place. The Dec methods only lower a counter; the exits open when CheckExit is called
 * afterwards. GetAllMonsterShown reads whichever floor is set as Stage::currentStage.
 */
#include "combat/stage.h"

#include <algorithm>

#include "combat/interaction.h"
#include "combat/monster.h"
#include "economy/chance.h"
#include "options/json.h"
#include "platform/log.h"
#include "tables/util.h"

namespace {

using Cell = MapData::MapUnit;
using StageHelper::StageData;

enum class Rank { ordinary, elite, boss };

bool IsEmpty(const Cell& cell) { return cell.IsEmpty(); }

// Even the smallest grid has a cell to start on and one for the exit.
MapData MakeGrid(const StageData& sd) {
  const int height = std::clamp(sd.height, 1, MapData::kMaxSide);
  // The height is settled first because the least width depends on it. Example: a record of 0 x 0
  // gives height 1 and then width 2, so start and exit still have a cell each.
  const int width = std::clamp(sd.width, height == 1 ? 2 : 1, MapData::kMaxSide);
  if (width != sd.width || height != sd.height) Log::Error("stage {}: no floor is {} x {}", sd.id, sd.width, sd.height);
  return MapData::OfSize(width, height);
}

// Puts a record's monsters and interactions on random cells, always keeping room for the start and the exit.
class Populator {
 public:
  Populator(const StageData& sd, MapData& map)
      : sd_(sd),
        interactions_(Util::String2DictInt(sd.strInteractions)),
        free_(map.Where(IsEmpty)),
        exitAwaited_(ValueOr(interactions_, InteractionId::kExit) > 0) {}

  // Gives how many of the `toKill` monsters the floor can ask for.
  int PlaceMonsters(const std::string& infos, Rank rank, int toKill) {
    int placed = 0;
    for (const auto& [id, count] : Util::String2DictInt(infos)) {
      for (Cell* cell : TakeCells(id, count, MonsterHelper::GetMonsterData(id) != nullptr)) {
        cell->monster = MakeMonster(id, rank);
        ++placed;
      }
    }
    if (placed < toKill) Log::Error("stage {}: {} kills asked for, {} monsters placed", sd_.id, toKill, placed);
    // The target never exceeds what was placed, or its counter could not reach 0: 5 asked for and
    // 3 placed give 3. With 8 placed it stays 5, and three monsters need not be killed.
    return std::min(toKill, placed);
  }

  void PlaceInteractions() {
    for (const auto& [id, count] : interactions_) {
      // The cell held back for the exit is released before the exit asks for room. Dropped any
      // later, the flag would keep the exit from its own cell.
      if (id == InteractionId::kExit) exitAwaited_ = false;
      for (Cell* cell : TakeCells(id, count, InteractionHelper::GetInteractionData(id) != nullptr)) {
        cell->interaction = std::make_shared<Interaction>(id);
      }
    }
  }

 private:
  // The pointers lead into the map's own cells, so the grid must not be resized while they are in
  // use.
  MapData::Cells TakeCells(const std::string& id, int count, bool isKnown) {
    if (!isKnown || id.empty()) {
      Log::Error("stage {}: the tables have no {}", sd_.id, id);
      return {};
    }
    // One cell stays free for the start and one more for an exit still to come. Example: with 2
    // free cells and an exit awaited, a monster finds room 2 - 2 = 0, and the exit later 2 - 1 =
    // 1.
    const int room = static_cast<int>(free_.size()) - (exitAwaited_ ? 2 : 1);
    if (count > room) Log::Error("stage {}: room for only {} of {} {}", sd_.id, room, count, id);
    MapData::Cells cells;
    // A count of 0 or less takes nothing. Each picked cell leaves `free_` at once, so none is
    // given out twice.
    while (std::ssize(cells) < std::min(count, room)) {
      cells.push_back(Chance::Pick(free_));
      std::erase(free_, cells.back());
    }
    return cells;
  }

  std::shared_ptr<Monster> MakeMonster(const std::string& id, Rank rank) const {
    auto monster = std::make_shared<Monster>();
    monster->monsterId = id;
    monster->level = sd_.level;
    monster->isElite = rank == Rank::elite;
    monster->isBoss = rank == Rank::boss;
    monster->MakeFull();
    return monster;
  }

  const StageData& sd_;
  // Declared before `exitAwaited_`, which is initialised from it; members are initialised in the
  // order of declaration.
  const DictInt interactions_;
  MapData::Cells free_;
  bool exitAwaited_;
};

// The best that the floor has: empty cells with empty neighbours and out of every shooter's reach.
MapData::Cells StartCandidates(MapData& map) {
  const MapData::Cells clear = map.Where([&](const Cell& cell) {
    return cell.IsEmpty() && std::ranges::all_of(map.GetNeighborMapUnits(cell), &Cell::IsEmpty);
  });
  if (clear.empty()) {
    Log::Warning("failed find total empty start point");
    // This is not empty after a Populator has run, because TakeCells leaves at least one free
    // cell.
    return map.Where(IsEmpty);
  }
  MapData::Cells safe = clear;
  for (const Cell& lair : map.listData) {
    if (!lair.HasMonster() || !lair.monster->IsRanged()) continue;
    std::erase_if(safe, [&](const Cell* cell) { return cell->DistanceTo(lair) <= MapData::kEnemyRange; });
  }
  // When shooters cover all the clear cells, empty neighbours are the best that can be had.
  return safe.empty() ? clear : safe;
}

void OpenStart(MapData& map) {
  // The list of candidates is a temporary, but the chosen pointer leads into the map, so `start`
  // stays valid.
  Cell& start = *Chance::Pick(StartCandidates(map));
  map.startX = start.x;
  map.startY = start.y;
  start.fogState = FogState::opened;
  for (Cell* neighbor : map.GetNeighborMapUnits(start)) neighbor->fogState = FogState::seen;
}

// Stops at 0 because a floor may hold more monsters than its target: with a target of 5, the sixth
// kill changes nothing.
void Lower(int& count) {
  if (count > 0) --count;
}

}  // namespace

void Stage::FromStageData(const StageData& sd) {
  stageId = sd.id;
  listPlayerStageWords = sd.listWordsPlayer;
  listMonsterStageWords = sd.listWordsEnemy;
  interactionCount = sd.interactionCount;
  mapData = MakeGrid(sd);

  // Built only after `mapData` is assigned, since it keeps pointers to the cells of that grid.
  Populator populator(sd, mapData);
  monsterCount = populator.PlaceMonsters(sd.strMonsterInfos, Rank::ordinary, sd.monsterCount);
  eliteCount = populator.PlaceMonsters(sd.strEliteInfos, Rank::elite, sd.eliteCount);
  bossCount = populator.PlaceMonsters(sd.strBossInfos, Rank::boss, sd.bossCount);
  populator.PlaceInteractions();
  OpenStart(mapData);
}

RecordPtr<StageData> Stage::GetStageData() const { return StageHelper::GetStageData(stageId); }

void Stage::CheckExit() {
  if (bossCount > 0 || eliteCount > 0 || monsterCount > 0 || interactionCount > 0) return;
  for (Cell& cell : mapData.listData) {
    // There can be several exits, so the loop goes on after the first.
    if (!cell.Holds(InteractionId::kExit)) continue;
    cell.detect = true;
    cell.interaction->interactionState = Interaction::InteractionState::afterinter;
  }
}

void Stage::DecBossCount() { Lower(bossCount); }

void Stage::DecEliteCount() { Lower(eliteCount); }

void Stage::DecMonsterCount() { Lower(monsterCount); }

void Stage::DecInteractionCount() { Lower(interactionCount); }

void Stage::Members(Json::Archive& member) {
  member("stageId", stageId);
  member("mapData", mapData);
  member("listPlayerStageWords", listPlayerStageWords);
  member("listMonsterStageWords", listMonsterStageWords);
  member("bossCount", bossCount);
  member("eliteCount", eliteCount);
  member("monsterCount", monsterCount);
  member("interactionCount", interactionCount);
}

std::vector<std::shared_ptr<Monster>> GameHelper::GetAllMonsterShown() {
  // Shares ownership, so a monster in the list outlives its removal from the cell.
  std::vector<std::shared_ptr<Monster>> shown;
  if (!Stage::currentStage) return shown;
  for (const Cell& cell : Stage::currentStage->mapData.listData) {
    if (!cell.IsHidden() && cell.HasMonster()) shown.push_back(cell.monster);
  }
  return shown;
}
