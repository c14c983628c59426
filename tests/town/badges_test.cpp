#include "economy/buildings.h"
#include "economy/class_store.h"
#include "economy/shop.h"
#include "economy/work_lines.h"
#include "tables/ids.h"
#include "town/map/sprite_clicker.h"
#include "town/town_fixture.h"
#include "town/town_ids.h"

namespace {

using State = SpriteClicker::State;

class BadgesTest : public TownTest {
 protected:
  State BadgeOf(const std::string& tapId) { return Find("building:" + tapId).Get<SpriteClicker>()->GetState(); }

  // Starts an upgrade that began `ago` seconds before the clock.
  static void Upgrading(const std::string& building, double ago) {
    const auto record = GameData::GetBuildingData(building);
    record->startUpgradeTime = Game().time - ago;
    record->reduceUpgradeTime = 0;
  }

  static void Idle(const std::string& building) { GameData::GetBuildingData(building)->Cancel(); }
};

// What waits in a building; where several things do, the most pressing shows.
TEST_F(BadgesTest, TheHighestStateOfABuildingShows) {
  StartLateTown();
  Game().money = 0;
  for (const auto& [id, building] : GameData::dictBuildingData) building->Cancel();
  for (const auto& [id, building] : GameData::dictBuildingData)
    ASSERT_NE(SpriteClicker::GetState(*building), State::upgradable) << id;

  // A finished upgrade of one producer outranks another that could be started.
  Game().money = 1'000'000'000;
  for (const char* producer : {Building::kMine, Building::kWood}) GameData::GetBuildingData(producer)->level = 0;
  EXPECT_EQ(BadgeOf(Building::kMine), State::upgradable);
  Upgrading(Building::kWood, GameHelper::GetBuildingUpgradeTime(Building::kWood, 0) + 100);
  Upgrading(Building::kMine, GameHelper::GetBuildingUpgradeTime(Building::kMine, 0) + 100);
  EXPECT_EQ(BadgeOf(Building::kMine), State::finished);

  // An upgrade with no time left runs still, for its building as for the button.
  const auto inn = GameData::GetBuildingData(Building::kInn);
  Upgrading(Building::kInn, GameHelper::GetBuildingUpgradeTime(Building::kInn, inn->level));
  EXPECT_EQ(inn->GetLeftTime(), 0);
  EXPECT_EQ(BadgeOf(Building::kInn), State::running);

  // A building at its top never offers an upgrade.
  const auto theatre = GameData::GetBuildingData(Building::kTheatre);
  theatre->level = GameHelper::GetBuildingMaxLevel(Building::kTheatre);
  Idle(Building::kTheatre);
  EXPECT_EQ(BadgeOf(Building::kTheatre), State::none);

  // The black market and the altar have nothing to collect.
  EXPECT_EQ(BadgeOf(TapId::kBlackMarket), State::none);
  EXPECT_EQ(BadgeOf(TapId::kCurseAltar), State::none);
}

TEST_F(BadgesTest, AnEmptyRackOrAClassOnOfferOutranksEverythingElse) {
  StartLateTown();
  Game().listShopSell.clear();
  Upgrading(Building::kShop, GameHelper::GetBuildingUpgradeTime(Building::kShop, 0) + 100);
  EXPECT_EQ(BadgeOf(TapId::kShop), State::vacancy);
  EXPECT_EQ(BadgeOf(TapId::kClassStore), GameHelper::GetMajorsInStore().empty() ? State::none : State::vacancy);
}

// A line's badge: finished below 0 seconds, running from 1 second on, and neither at exactly 0.
TEST_F(BadgesTest, AWorkLineRunsFromOneSecondLeftAndIsDoneBelowZero) {
  StartLateTown();
  Idle(Building::kWeapon);
  GameData::GetBuildingData(Building::kWeapon)->level = GameHelper::GetBuildingMaxLevel(Building::kWeapon);
  auto& lines = *GameHelper::GetListWorkLinesByStoreType(EquipmentHelper::StoreType::weapon);
  ASSERT_FALSE(lines.empty());
  for (const auto& line : lines) line->startTime = kIdleTime;
  WorkLine& line = *lines.front();
  line.totalTime = 100;
  line.reduceTime = 0;

  const struct {
    double left;
    State state;
  } cases[] = {{50, State::running}, {1, State::running}, {0, State::none}, {-0.5, State::none}, {-1, State::finished}};
  for (const auto& [left, state] : cases) {
    line.startTime = Game().time + left - line.totalTime;
    EXPECT_EQ(BadgeOf(Building::kWeapon), state) << left << " seconds left";
  }
}

}  // namespace
