/*
 * Spends points to mark cells of the current floor as detected. A finder gathers the undetected
 * cells that pass its test, and Spend marks random ones among them at a point each. The `detect`
 * flag is the only thing changed, and it keeps later calls from paying for a cell again.
 */
#include "combat/detection.h"

#include "combat/interaction.h"
#include "combat/monster.h"
#include "combat/stage.h"
#include "combat/word.h"
#include "economy/chance.h"

namespace Detection {
namespace {

using Cell = MapData::MapUnit;

MapData::Cells Undetected(bool (*qualifies)(const Cell&)) {
  // Without a floor there are no candidates, so the finders do nothing.
  if (!Stage::currentStage) return {};
  return Stage::currentStage->mapData.Where([=](const Cell& cell) { return !cell.detect && qualifies(cell); });
}

void Spend(int points, MapData::Cells candidates) {
  for (; points >= 1 && !candidates.empty(); --points) {
    Cell* cell = Chance::Pick(candidates);
    cell->detect = true;
    // Keeps a cell from being picked twice. With 3 points and 2 candidates both are marked and the
    // last point is lost.
    std::erase(candidates, cell);
  }
}

bool HidesMonster(const Cell& cell) {
  // A disguised monster is left out and costs no point.
  return cell.HasMonster() && cell.IsHidden() && !cell.monster->HasWord(Word::kDisguise);
}

bool HidesObject(const Cell& cell) {
  if (!cell.HasInteraction() || cell.fogState == FogState::opened) return false;
  const Interaction& object = *cell.interaction;
  return object.IsOfKind(InteractionId::kTrapMark) || object.IsOfKind(InteractionId::kCampMark) ||
         object.IsOfKind(InteractionId::kSpring);
}

bool OffersRest(const Cell& cell) {
  return cell.Holds(InteractionId::kSpring) || cell.Holds(InteractionId::kAbandonedCamp);
}

}  // namespace

void FindMonsters(int points) { Spend(points, Undetected(HidesMonster)); }

void FindObjects(int points) { Spend(points, Undetected(HidesObject)); }

void FindRestThenMonsters(int points) {
  // Marks all rest places, even beyond the points: 1 point and 3 places leave -2, and then no
  // monster is sought.
  for (Cell* cell : Undetected(OffersRest)) {
    cell->detect = true;
    --points;
  }
  FindMonsters(points);
}

}  // namespace Detection
