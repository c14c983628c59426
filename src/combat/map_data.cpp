/*
 * Finds cells of a floor's grid by position, fog and reach. Cells lie row by row, and `GetMapUnit`
 * is the checked way from coordinates to a cell on which the neighbour and spiral searches rest.
 * The party's reach grows outwards from the opened cells: melee adds their shown neighbours, and
 * range adds the shown neighbours of the melee set.
 */
#include "combat/map_data.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "combat/interaction.h"
#include "combat/monster.h"
#include "options/json.h"

namespace {

struct Step {
  int dx;
  int dy;
};

void AddOnce(MapData::Cells& cells, MapData::MapUnit* cell) {
  if (std::ranges::find(cells, cell) == cells.end()) cells.push_back(cell);
}

// Hidden neighbours are left out, so reach does not pass through fog.
void AddShownNeighbors(MapData& map, const MapData::MapUnit& cell, MapData::Cells& cells) {
  for (MapData::MapUnit* neighbor : map.GetNeighborMapUnits(cell)) {
    if (!neighbor->IsHidden()) AddOnce(cells, neighbor);
  }
}

bool IsOpened(const MapData::MapUnit& cell) { return cell.fogState == FogState::opened; }

}  // namespace

bool MapData::MapUnit::HasMonster() const { return monster && !monster->monsterId.empty(); }

bool MapData::MapUnit::HasInteraction() const { return interaction && !interaction->interactionId.empty(); }

bool MapData::MapUnit::Holds(std::string_view interactionId) const {
  return interaction && interaction->interactionId == interactionId;
}

int MapData::MapUnit::DistanceTo(const MapUnit& other) const { return std::abs(x - other.x) + std::abs(y - other.y); }

MapData MapData::OfSize(int width, int height) {
  MapData map{.width = width, .height = height};
  // Rows form the outer loop to match `IndexOf`: with width 4, cell (2, 1) lands at index 6.
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) map.listData.push_back({.x = x, .y = y});
  }
  return map;
}

MapData::MapUnit* MapData::GetMapUnit(int x, int y) {
  // Without this test a column off the edge would give a cell of another row: with width 4, (4, 0)
  // would be index 4, which is (0, 1).
  if (x < 0 || y < 0 || x >= width || y >= height) return nullptr;
  return &listData[x + y * width];
}

MapData::Cells MapData::GetNeighborMapUnits(const MapUnit& cell) {
  Cells neighbors;
  for (const Step step : {Step{-1, 0}, Step{1, 0}, Step{0, -1}, Step{0, 1}}) {
    if (MapUnit* neighbor = GetMapUnit(cell.x + step.dx, cell.y + step.dy)) neighbors.push_back(neighbor);
  }
  return neighbors;
}

MapData::Cells MapData::GetDataOut2In() {
  if (listData.empty()) return {};
  constexpr std::array<Step, 4> kClockwise{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};
  Cells spiral{&listData.front()};
  // Goes straight on until the edge or a visited cell blocks the way, then turns. A 3 by 3 grid
  // gives the indexes 0, 1, 2, 5, 8, 7, 6, 3, 4. The loop ends when all cells are collected, so
  // `listData` must hold exactly width times height cells.
  for (std::size_t turns = 0; spiral.size() < listData.size();) {
    const Step step = kClockwise[turns % kClockwise.size()];
    MapUnit* next = GetMapUnit(spiral.back()->x + step.dx, spiral.back()->y + step.dy);
    if (next && std::ranges::find(spiral, next) == spiral.end()) {
      spiral.push_back(next);
    } else {
      ++turns;
    }
  }
  return spiral;
}

MapData::Cells MapData::GetMapUnitMelee() {
  Cells cells;
  for (MapUnit* opened : Where(IsOpened)) {
    AddOnce(cells, opened);
    AddShownNeighbors(*this, *opened, cells);
  }
  return cells;
}

MapData::Cells MapData::GetMapUnitRange() {
  const Cells melee = GetMapUnitMelee();
  // Grows a copy, because adding to the list being walked could invalidate the loop.
  Cells cells = melee;
  for (const MapUnit* cell : melee) AddShownNeighbors(*this, *cell, cells);
  return cells;
}

MapData::Cells MapData::GetMapUnitInEnemyRange() {
  const Cells opened = Where(IsOpened);
  return Where([&](const MapUnit& cell) {
    // Distance is counted in steps, regardless of what lies between: with (3, 3) opened, a hidden
    // cell at (4, 4) is 2 away and included, one at (5, 4) is 3 away and not.
    return !cell.IsHidden() ||
           std::ranges::any_of(opened, [&](const MapUnit* other) { return cell.DistanceTo(*other) <= kEnemyRange; });
  });
}

void MapData::MapUnit::Members(Json::Archive& member) {
  member("x", x);
  member("y", y);
  member("monster", monster);
  member("interaction", interaction);
  member("fogState", fogState);
  member("watch", watch);
  member("detect", detect);
}

// The width and height must fit the archived cells, since `GetMapUnit` checks against them and not
// against the length of `listData`.
void MapData::Members(Json::Archive& member) {
  member("width", width);
  member("height", height);
  member("startX", startX);
  member("startY", startY);
  member("listData", listData);
}
