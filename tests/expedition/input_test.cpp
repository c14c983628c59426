/*
 * Drives the floor with taps, drags and long presses and reads back what they did: fog that opens,
 * food spent as the sign of a turn, a skill still aimed or dropped, and where the camera stops.
 * SetUp sends a party and leaves one seen, empty neighbour of the start cell for the tests to act
 * on.
 */
#include "expedition/expedition_fixture.h"

namespace {

constexpr int kStage = 3;

class InputTest : public ExpeditionTest {
 protected:
  void SetUp() override {
    StartTown(kStage - 1);
    SendParty(kStage, 30);
    DismissAlerts();
    MapData& map = Floor().mapData;
    start = map.GetMapUnit(map.startX, map.startY);
    for (MapData::MapUnit* cell : map.GetNeighborMapUnits(*start)) {
      if (cell->fogState == FogState::seen) neighbour = cell;
    }
    ASSERT_NE(neighbour, nullptr);
    neighbour->monster.reset();
    neighbour->interaction.reset();
    // Taking a monster away can change which cells are watched, and a watched cell cannot be
    // opened, so this must come after the two resets.
    Battle().RefreshWatch();
  }

  // A skill that is aimed at a monster, held by the first hero.
  std::shared_ptr<Skill> GiveCleave() {
    auto skill = std::make_shared<Skill>(Skill{.skillId = "重劈"});
    skill->Reset();
    // The skill goes on the end of the list, where a test can find it again with back().
    Party().listHeros.front()->listSkills.push_back(skill);
    return skill;
  }

  void AimCleave() {
    Battle().BeginCastSkill(Party().listHeros.front(), GiveCleave());
    ASSERT_TRUE(Battle().bSelectingTarget);
  }

  Vec2 Camera() const { return Scene::Active().MainCamera().Position(); }

  MapData::MapUnit* start = nullptr;
  MapData::MapUnit* neighbour = nullptr;
};

}  // namespace

TEST_F(InputTest, ATapOnASeenCellOpensItAndPassesATurn) {
  const float food = Party().food;
  TapCell(*neighbour);
  EXPECT_EQ(neighbour->fogState, FogState::opened);
  EXPECT_LT(Party().food, food);
}

TEST_F(InputTest, ADragPansTheCameraAndTapsNothing) {
  AimCleave();
  const Vec2 camera = Camera();
  const Vec2 at = ScreenPointOf(*neighbour);
  const float food = Party().food;
  // Towards the middle of the floor, so that the clamp leaves the pan alone.
  const float dx = start->x < Floor().mapData.width / 2 ? -60.0f : 60.0f;
  Drag(at, at + Vec2{dx, 0});
  // A hundred pixels make one unit and the camera moves against the finger: a drag of 60 to the
  // right takes it 0.6 to the left.
  EXPECT_FLOAT_EQ(Camera().x, camera.x - dx / 100);
  EXPECT_EQ(neighbour->fogState, FogState::seen);
  EXPECT_EQ(Party().food, food);
  EXPECT_FALSE(Battle().bSelectingTarget);
}

TEST_F(InputTest, TheCameraStaysOverTheFloor) {
  // Four drags of 300 ask for 12 units each way, more than the floor allows, so the clamp decides
  // where the camera ends.
  for (int pan = 0; pan < 4; ++pan) Drag({360, 700}, {660, 1000});
  const Vec2 corner = Battle().BlockOf(Floor().mapData.listData.front())->position;
  EXPECT_FLOAT_EQ(Camera().x, corner.x);
  // The rows lie evenly about zero, so the far edge is the first cell's y with its sign turned.
  EXPECT_FLOAT_EQ(Camera().y, -corner.y);
}

TEST_F(InputTest, ALongPressIsNoTap) {
  const Vec2 at = ScreenPointOf(*neighbour);
  // On an empty cell a long press describes nothing, and the release still taps.
  Down(at);
  StepSeconds(1.2f);
  Up();
  Step(2);
  EXPECT_EQ(neighbour->fogState, FogState::opened);

  // On a monster it describes the monster, and the release does not fight it.
  MapData::MapUnit* seen = nullptr;
  for (MapData::MapUnit* cell : Floor().mapData.GetNeighborMapUnits(*neighbour)) {
    if (cell->fogState == FogState::seen) seen = cell;
  }
  ASSERT_NE(seen, nullptr);
  seen->monster = std::make_shared<Monster>();
  seen->monster->monsterId = "史莱姆";
  seen->monster->level = 1;
  seen->monster->MakeFull();
  const int hp = seen->monster->hp;
  Settle();
  Down(ScreenPointOf(*seen));
  StepSeconds(1.2f);
  Up();
  Step(2);
  EXPECT_EQ(seen->monster->hp, hp);
  EXPECT_EQ(Probe::Dialogs(), std::vector<std::string>{"DialogMonsterDetail"});
}

TEST_F(InputTest, AnAimedSkillWaitsThroughTapsOnOpenedGroundOnly) {
  AimCleave();
  TapCell(*start);
  EXPECT_TRUE(Battle().bSelectingTarget);
  MapData::MapUnit* hidden = nullptr;
  for (MapData::MapUnit& cell : Floor().mapData.listData) {
    if (cell.IsHidden() && !hidden) hidden = &cell;
  }
  TapCell(*hidden);
  EXPECT_FALSE(Battle().bSelectingTarget);
  EXPECT_EQ(Battle().skillHolding, nullptr);
}

TEST_F(InputTest, AnAimedSkillIsCastOnAMarkedMonsterAndIsNoTurn) {
  neighbour->monster = std::make_shared<Monster>();
  neighbour->monster->monsterId = "史莱姆";
  neighbour->monster->level = 1;
  neighbour->monster->MakeFull();
  // Enough hit points to outlive the cast, so the monster is still there to be read afterwards.
  neighbour->monster->hp = 100000;
  AimCleave();
  EXPECT_TRUE(Battle().IsMasked(*neighbour));
  const float food = Party().food;
  const std::shared_ptr<Skill> cleave = Party().listHeros.front()->listSkills.back();
  TapCell(*neighbour);
  EXPECT_LT(neighbour->monster->hp, 100000);
  EXPECT_EQ(Party().food, food);
  EXPECT_GT(cleave->leftCoolDown, 0);
  EXPECT_FALSE(Battle().bSelectingTarget);
  EXPECT_FALSE(Battle().IsMasked(*neighbour));
}

TEST_F(InputTest, AWatchedCellCannotBeOpened) {
  neighbour->watch = true;
  const float food = Party().food;
  TapCell(*neighbour);
  EXPECT_EQ(neighbour->fogState, FogState::seen);
  EXPECT_EQ(Party().food, food);
}

TEST_F(InputTest, ATapOnThePartyPanelDoesNotReachTheFloorBeneath) {
  MapData& map = Floor().mapData;
  MapData::MapUnit& bottom = *map.GetMapUnit(map.width / 2, map.height - 1);
  map.GetMapUnit(bottom.x, bottom.y - 1)->fogState = FogState::opened;
  bottom.fogState = FogState::seen;
  bottom.monster.reset();
  bottom.interaction.reset();
  Battle().RefreshWatch();
  // Only the panel may stop the tap, so a watch by some monster nearby is lifted after the refresh
  // that could set it.
  bottom.watch = false;
  // The camera is sent far off and then brought back to its limit, which leaves the bottom row low
  // on the screen, under the panel.
  Scene::Active().MainCamera().SetPosition({0, 10});
  Battle().FixCameraPosition();
  const Vec2 at = ScreenPointOf(bottom);
  ASSERT_LT(at.y, 300);
  // TapAt hits the bare point; TapCell would first pan the cell clear of the panel.
  TapAt(at);
  Settle();
  EXPECT_EQ(bottom.fogState, FogState::seen);
}
