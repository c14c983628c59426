#include "town/map/town_map.h"

#include <string>

#include "engine/scene.h"
#include "tables/ids.h"
#include "tables/sprite_helper.h"
#include "town/map/sprite_clicker.h"
#include "town/town_ids.h"

namespace {

// Places and sizes are in screen units, upwards from the screen's foot, as the camera sees them from the town.
struct Plot {
  const char* tapId;
  Vec2 centre;
};

constexpr Plot kPlots[] = {
    {Building::kMine, {124, 905}},      {Building::kInn, {360, 915}},      {Building::kWorkshop, {596, 905}},
    {Building::kWeapon, {120, 677}},    {TapId::kShop, {360, 671}},        {Building::kArmor, {600, 677}},
    {Building::kJewelry, {128, 451}},   {Building::kGrocery, {592, 451}},  {Building::kTheatre, {186, 227}},
    {Building::kWarehouse, {534, 227}}, {TapId::kClassStore, {160, -363}}, {Building::kMerge, {564, -379}},
    {TapId::kBlackMarket, {166, -685}}, {TapId::kCurseAltar, {548, -711}},
};

// The ground runs from the town's top down through the outskirts. It is cut across into strips, top first, so that
// only those on screen are kept as pictures.
constexpr float kGroundTop = 1280;
constexpr Vec2 kGroundSize{720, 2280};
constexpr int kGroundStrips = 6;
constexpr Vec2 kBuildingSize{216, 198};

Object& AddPicture(Scene& scene, const std::string& path, Vec2 centre, Vec2 size) {
  Object& object = scene.World().AddChild();
  object.Add<SpriteRenderer>(SpriteHelper::GetSprite(path));
  object.position = scene.MainCamera().ScreenToWorld(centre);
  object.SetSize(size / kScreenUnitsPerWorldUnit);
  return object;
}

}  // namespace

void BuildTownMap(Scene& scene) {
  const Vec2 strip{kGroundSize.x, kGroundSize.y / kGroundStrips};
  for (int index = 0; index < kGroundStrips; ++index) {
    const Vec2 centre{strip.x / 2, kGroundTop - strip.y * (index + 0.5f)};
    AddPicture(scene, "town/ground_" + std::to_string(index), centre, strip).name = "Ground";
  }
  Object& marks = scene.Canvas().AddChild("BuildingMarks");
  for (const Plot& plot : kPlots) {
    const std::string id = plot.tapId;
    Object& building = AddPicture(scene, "building/" + id, plot.centre, kBuildingSize);
    building.name = "building:" + id;
    building.Add<Collider>();
    building.Add<SpriteClicker>(id, marks);
  }
}
