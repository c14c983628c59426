/*
 * Sets up a small scene in which the expedition's views can be tested on floors laid out by hand.
 * The constructor registers and starts the scene, fills the party with militia and lays a 4 by 4
 * floor; a test may call NewFloor again for another size. The party and the floor are held in the
 * static Team::main and Stage::currentStage, which the destructor clears.
 */
#include "expedition/views_fixture.h"

#include "combat/placing.h"
#include "economy/game_data.h"
#include "engine/camera.h"
#include "engine/ui/node.h"
#include "expedition/views/battle_views_impl.h"
#include "expedition/views/notices.h"
#include "shell/common_dialogs.h"
#include "shell/scene_controller.h"
#include "tables/tables.h"

namespace {

// At file level because the scene's setup function captures nothing. It must be filled before the
// scene starts, and each new fixture replaces it.
std::unique_ptr<ExpeditionViews> views;

std::shared_ptr<Hero> Militiaman() {
  auto hero = std::make_shared<Hero>();
  hero->majorId = ViewsTest::kMilitia;
  hero->level = 1;
  // One empty entry for each slot of the hero's major, so majorId has to be set before this.
  hero->listEquipments.assign(hero->GetMajorData()->listEquipmentSlots.size(), "");
  hero->GenSkillList();
  hero->MakeFull();
  return hero;
}

}  // namespace

ViewsTest::ViewsTest() {
  views = std::make_unique<ExpeditionViews>();
  Scene::Register("Views", [](Scene& scene) {
    scene.Controllers().Instantiate<SceneController>();
    // Tables come first, since the heroes built below read their major's data.
    Tables::LoadAll();
    GameData::Init();
    Team::main = std::make_shared<Team>();
    for (int i = 0; i < Team::kSize; ++i) Team::main->listHeros.push_back(Militiaman());
    Team::main->MakeFull();
    views->AddTo(scene);
    Make<StageTargetList>().Into(scene.Canvas());  // The controller puts it in its top bar.
    AddCommonDialogs(scene);
  });
  Start("Views");
  NewFloor(4, 4);
}

ViewsTest::~ViewsTest() {
  Team::main = nullptr;
  Stage::currentStage = nullptr;
}

ExpeditionViews& ViewsTest::Views() { return *views; }

void ViewsTest::NewFloor(int width, int height) {
  // Collected first, so that no block is destroyed while the list of children is being walked.
  std::vector<Object*> blocks;
  for (const auto& child : Scene::Active().World().Children()) {
    if (child->name.starts_with("cell:")) blocks.push_back(child.get());
  }
  for (Object* block : blocks) {
    // The views let go of the block while it still exists; only then is it destroyed.
    Views().RemoveBlock(*block);
    block->Destroy();
  }
  auto floor = std::make_shared<Stage>();
  floor->mapData = MapData::OfSize(width, height);
  Stage::currentStage = floor;
  Scene::Active().MainCamera().SetPosition({0, -2});
  for (MapData::MapUnit& cell : floor->mapData.listData) {
    Object& block = Scene::Active().World().AddChild("cell:" + std::to_string(cell.x) + "," + std::to_string(cell.y));
    // Centres the floor with y pointing up: on a 4 by 4 floor cell 0,0 lies at -2,2 and cell 3,3
    // at 1,-1.
    block.position = {static_cast<float>(cell.x - width / 2), static_cast<float>(height / 2 - cell.y)};
    block.SetSize({1, 1});
    block.Add<Collider>();
    Views().DressBlock(block, cell, "ground/forest");
    Views().BeginShow(block);
  }
  // Gives the blocks some frames to appear before they are set to normal and their fog is shown.
  Step(8);
  for (MapData::MapUnit& cell : floor->mapData.listData) {
    Object& block = Block(cell.x, cell.y);
    Views().SetNormal(block);
    Views().BeginShowFog(block);
  }
  Step(12);
}

MapData::MapUnit& ViewsTest::Cell(int x, int y) const { return *Floor().mapData.GetMapUnit(x, y); }

// Finds the block by the name NewFloor gave it, so the two formats must stay the same. The cell
// must exist, as the result is dereferenced unchecked.
Object& ViewsTest::Block(int x, int y) const {
  return *Scene::Active().World().FindChild("cell:" + std::to_string(x) + "," + std::to_string(y));
}

std::shared_ptr<Monster> ViewsTest::Place(int x, int y, const std::string& id, FogState fog, int level) {
  return PlaceMonster(Cell(x, y), id, fog, level);
}

std::shared_ptr<Interaction> ViewsTest::PlaceObject(int x, int y, const std::string& id, FogState fog) {
  return PlaceInteraction(Cell(x, y), id, fog);
}
