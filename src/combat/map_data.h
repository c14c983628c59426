// The grid of one floor, and the questions of neighbourhood, reach and order that are asked of it.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

class Monster;
struct Interaction;

namespace Json {
class Archive;
}

enum class FogState { hidden, seen, opened };

struct MapData {
  // A cell knows nothing of the scene: whoever draws the floor keeps its blocks by `IndexOf`.
  struct MapUnit {
    int x = 0;
    int y = 0;  // Row 0 is the top row.
    std::shared_ptr<Monster> monster;
    std::shared_ptr<Interaction> interaction;
    FogState fogState = FogState::hidden;
    bool watch = false;   // A shown monster keeps the party from opening the cell.
    bool detect = false;  // What the cell holds shows through the fog.

    // A record with an empty id counts as none, so rules ask these and never the pointers.
    bool HasMonster() const;
    bool HasInteraction() const;
    bool Holds(std::string_view interactionId) const;
    bool IsEmpty() const { return !HasMonster() && !HasInteraction(); }
    bool IsHidden() const { return fogState == FogState::hidden; }

    // In steps along rows and columns.
    int DistanceTo(const MapUnit& other) const;

    void Members(Json::Archive& member);
  };

  // Pointers into `listData`: good for as long as the grid lives.
  using Cells = std::vector<MapUnit*>;

  // How far a ranged monster shoots.
  static constexpr int kEnemyRange = 2;

  // No floor is wider or higher.
  static constexpr int kMaxSide = 64;

  // A grid of hidden, empty cells.
  static MapData OfSize(int width, int height);

  int IndexOf(const MapUnit& cell) const { return cell.x + cell.y * width; }

  // Null outside the grid.
  MapUnit* GetMapUnit(int x, int y);

  // Left, right, up, down.
  Cells GetNeighborMapUnits(const MapUnit& cell);

  // Every cell, spiralling clockwise from the top left corner inwards.
  Cells GetDataOut2In();

  // Where the party can act: the opened cells and the shown cells next to them.
  Cells GetMapUnitMelee();

  // The melee set, and the shown cells one step further.
  Cells GetMapUnitRange();

  // The shown cells, and the hidden ones from which a ranged monster would reach an opened cell.
  Cells GetMapUnitInEnemyRange();

  template <class Predicate>
  Cells Where(Predicate accepts) {
    Cells cells;
    for (MapUnit& cell : listData) {
      if (accepts(cell)) cells.push_back(&cell);
    }
    return cells;
  }

  void Members(Json::Archive& member);

  int width = 0;
  int height = 0;
  int startX = 0;
  int startY = 0;
  std::vector<MapUnit> listData;  // Row by row.
};
