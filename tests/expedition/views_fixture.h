// A scene with the expedition's views and nothing of its controller: a floor and a party made by hand, drawn by the
// views as the controller would have them draw it.
#pragma once

#include <memory>
#include <string>

#include "combat/interaction.h"
#include "combat/monster.h"
#include "combat/stage.h"
#include "combat/team.h"
#include "scene_support/scene_test.h"

class ExpeditionViews;

class ViewsTest : public SceneTest {
 public:
  // On an empty floor of 4 x 4, with a party of four militiamen.
  ViewsTest();
  ~ViewsTest() override;

  static ExpeditionViews& Views();

  // Replaces the floor with an empty one of that size, and lays its blocks as a floor change does.
  void NewFloor(int width, int height);

  MapData::MapUnit& Cell(int x, int y) const;
  Object& Block(int x, int y) const;

  std::shared_ptr<Monster> Place(int x, int y, const std::string& id, FogState fog = FogState::seen, int level = 1);
  std::shared_ptr<Interaction> PlaceObject(int x, int y, const std::string& id, FogState fog = FogState::seen);

  static std::string CellPath(const MapData::MapUnit& cell) {
    return "cell:" + std::to_string(cell.x) + "," + std::to_string(cell.y);
  }

  static Team& Party() { return *Team::main; }
  static Stage& Floor() { return *Stage::currentStage; }

  static constexpr char kSlime[] = "史莱姆";
  static constexpr char kMilitia[] = "民兵";
};
