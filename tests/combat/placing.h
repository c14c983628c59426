// A monster or an object put by hand on a cell of a floor, as the tests of fights and of their views lay a scene.
#pragma once

#include <memory>
#include <string>

#include "combat/interaction.h"
#include "combat/map_data.h"
#include "combat/monster.h"

inline std::shared_ptr<Monster> PlaceMonster(MapData::MapUnit& cell, const std::string& id, FogState fog, int level) {
  auto monster = std::make_shared<Monster>();
  monster->monsterId = id;
  monster->level = level;
  monster->MakeFull();
  cell.monster = monster;
  cell.fogState = fog;
  return monster;
}

inline std::shared_ptr<Interaction> PlaceInteraction(MapData::MapUnit& cell, const std::string& id, FogState fog) {
  auto interaction = std::make_shared<Interaction>(id);
  cell.interaction = interaction;
  cell.fogState = fog;
  return interaction;
}
