/*
 * Checks what a floor block draws for its cell, and that a point on the screen leads back to the
 * right cell. The tests change a cell's monster, object, fog or marks, step some frames, and then
 * read which child layers of its block are active and which sprites they carry. No call tells the
 * block of such a change, so the frames stepped in between are what carry it from the cell to the
 * screen. Growing in, settling and hiding are different: there the test calls the views itself and
 * counts frames.
 */
#include <gmock/gmock.h>

#include "engine/camera.h"
#include "engine/scene.h"
#include "expedition/views/battle_views_impl.h"
#include "expedition/views/enemy_value_ui.h"
#include "expedition/views/floor_block.h"
#include "expedition/views_fixture.h"
#include "tables/sprite_helper.h"

namespace {

// The layer must have a SpriteRenderer, as the result is used unchecked. Tests compare the pointer
// returned, so two sprites match when they are the same object.
const Sprite* SpriteOf(const Object& layer) { return layer.Get<SpriteRenderer>()->sprite; }

// A layer name that the block lacks is not read as hidden: the child is used unchecked.
bool LayerShown(const Object& block, const char* layer) { return block.FindChild(layer)->IsActive(); }

// Counts by name over the whole screen, so an exact count holds for a floor with a known number of
// monsters.
int ValuePanels() { return static_cast<int>(Screen::Named("EnemyValueUI").size()); }

}  // namespace

TEST_F(ViewsTest, ASeenMonsterShowsBeneathTheHalfFogItsPictureAndAPanelThatGoesWithIt) {
  Place(1, 1, kSlime, FogState::seen);
  Step();
  const Object& block = Block(1, 1);
  EXPECT_TRUE(LayerShown(block, "goFog"));
  EXPECT_EQ(SpriteOf(*block.FindChild("goFog")), SpriteHelper::GetSprite("ground/fog_half"));
  EXPECT_TRUE(LayerShown(block, "goMonster"));
  ASSERT_EQ(ValuePanels(), 1);
  const Object& panel = Find("EnemyValueUI");
  EXPECT_EQ(panel.ScreenRect().Centre(), block.ScreenRect().Centre());
  EXPECT_EQ(TextOf("EnemyValueUI/goHp"), std::to_string(Cell(1, 1).monster->hp));

  // The monster stays in its cell here, so it is the fog alone that must take the panel and the
  // picture away.
  Cell(1, 1).fogState = FogState::hidden;
  Step(2);
  EXPECT_EQ(ValuePanels(), 0);
  EXPECT_FALSE(LayerShown(block, "goMonster"));
  EXPECT_EQ(SpriteOf(*block.FindChild("goFog")), SpriteHelper::GetSprite("ground/fog"));

  Cell(1, 1).fogState = FogState::opened;
  // Written through the cell, so it has to come before the cell's pointer is cleared.
  Cell(1, 1).monster->hp = -1;
  Cell(1, 1).monster = nullptr;
  Step(2);
  EXPECT_FALSE(LayerShown(block, "goFog"));
  EXPECT_EQ(ValuePanels(), 0);
}

TEST_F(ViewsTest, DetectedCellsWarnOfWhatTheyHoldUntilTheFogNoLongerHidesIt) {
  // An empty `what` places no object. A row holds either a monster or an object, never both.
  struct Case {
    const char* what;
    bool monster;
    FogState fog;
    const char* icon;  // Null for none.
  };
  // The warnings end at different fogs: the monster's is gone once it is seen, while the trap's
  // lasts through seen and ends at opened.
  const Case cases[] = {
      {"", true, FogState::hidden, "ui/warn_monster"},   {"", true, FogState::seen, nullptr},
      {"陷阱", false, FogState::hidden, "ui/warn_trap"}, {"陷阱", false, FogState::seen, "ui/warn_trap"},
      {"陷阱", false, FogState::opened, nullptr},        {"泉水", false, FogState::hidden, "ui/warn_camp"},
      {"废弃的营地", false, FogState::seen, nullptr},    {"出口", false, FogState::hidden, "ui/warn_exit"},
  };
  for (const Case& c : cases) {
    MapData::MapUnit& cell = Cell(2, 2);
    // The rows share one cell, so what the last row put there must go before the next is placed.
    cell.monster = nullptr;
    cell.interaction = nullptr;
    if (c.monster) Place(2, 2, kSlime, c.fog);
    if (*c.what) PlaceObject(2, 2, c.what, c.fog);
    cell.detect = true;
    Step();
    const Object& warn = *Block(2, 2).FindChild("goWarn");
    SCOPED_TRACE(std::string(c.what) + " fog " + std::to_string(static_cast<int>(c.fog)));
    EXPECT_EQ(warn.IsActive(), c.icon != nullptr);
    if (c.icon) {
      EXPECT_EQ(SpriteOf(warn), SpriteHelper::GetSprite(c.icon));
    }
  }
  // The last row left the exit's warning showing, so the cleared mark alone has to hide it.
  Cell(2, 2).detect = false;
  Step();
  EXPECT_FALSE(LayerShown(Block(2, 2), "goWarn"));
}

TEST_F(ViewsTest, ABlockGrowsInOnItsSeventhFrameShowingOnlyItsGroundUntilTheFloorIsLaid) {
  Object& world = Scene::Active().World();
  // The name fits no CellPath, so looking up a cell's block by its coordinates does not find this
  // one.
  Object& block = world.AddChild("cell:new");
  block.SetSize({1, 1});
  Place(0, 0, kSlime, FogState::opened);
  Cell(0, 0).watch = true;
  FloorBlock& view = FloorBlock::Dress(block, Cell(0, 0), "ground/forest");
  Views().BeginShow(block);
  for (int frame = 1; frame <= 7; ++frame) {
    Step();
    // Compared both ways: below full size in frames 1 to 6, and at exactly 1 in frame 7.
    EXPECT_EQ(block.scale.x == 1, frame == 7) << frame;
  }
  // The cell is opened, watched and holds a monster, so goMonster and goWatch would have something
  // to show; they wait for SetNormal.
  for (const char* layer : {"goFog", "goMonster", "goInteraction", "goWatch", "goWarn"}) {
    EXPECT_FALSE(LayerShown(block, layer)) << layer;
  }
  EXPECT_TRUE(LayerShown(block, "SpriteBg"));

  Views().SetNormal(block);
  Step();
  EXPECT_TRUE(LayerShown(block, "goMonster"));
  EXPECT_TRUE(LayerShown(block, "goWatch"));

  // The cell loses its monster in the call itself, before a frame passes, while the block takes
  // seven frames to shrink to nothing.
  Views().BeginHide(block, Cell(0, 0));
  EXPECT_FALSE(Cell(0, 0).HasMonster());
  Step(7);
  EXPECT_EQ(block.scale.x, 0);
  EXPECT_EQ(view.mapUnit, &Cell(0, 0));
}

// The controller finds the cell under a finger by the block that a ray from the camera hits.
TEST_F(ViewsTest, AFingerAnywhereOnADrawnTileReachesThatTileOnSmallAndLargeFloors) {
  for (const auto& [width, height] : {std::pair(4, 4), std::pair(9, 12)}) {
    NewFloor(width, height);
    const Camera& camera = Scene::Active().MainCamera();
    for (const Vec2 look : {Vec2{0, -2}, Vec2{2, -6}}) {
      Scene::Active().MainCamera().SetPosition(look);
      Step();
      // Guards against a pass in which each cell was skipped as off the screen and nothing was
      // checked.
      int reached = 0;
      for (MapData::MapUnit& cell : Floor().mapData.listData) {
        const Vec2 centre = Block(cell.x, cell.y).ScreenRect().Centre();
        if (!kScreen.Contains(centre)) continue;
        // A block is about 100 units wide on the screen, so 45 to either side of the centre is
        // still 5 inside its edge.
        for (const Vec2 nudge : {Vec2{}, Vec2{-45, -45}, Vec2{45, 45}, Vec2{44, -44}}) {
          const Object* hit = camera.Raycast(centre + nudge);
          ASSERT_TRUE(hit) << width << "x" << height;
          EXPECT_EQ(hit->Get<FloorBlock>()->mapUnit, &cell) << width << "x" << height << " " << CellPath(cell);
        }
        ++reached;
      }
      EXPECT_GT(reached, 0);
    }
  }
}
