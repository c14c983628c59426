/*
 * Checks the rules for town buildings: what an upgrade costs, how long it takes, which stage it
 * needs and what it opens. The tests work on the fixture's game state, setting money, time, levels
 * and the last finished stage by hand and then calling Upgrade and CheckAll as play would.
 * Refusals are read from the alerts that the player gets.
 */
#include "economy/buildings.h"

#include "economy/town_fixture.h"

namespace {

using namespace GameHelper;
using Buildings = TownTest;

TEST_F(Buildings, UpgradePricesAndTimes) {
  const struct {
    const char* id;
    // The level is the one before the upgrade, and a stage of -1 means that none has to be done
    // first.
    int level, cost, time, stage;
  } cases[] = {
      {"lvdian", 0, 0, 10, -1},     {"lvdian", 1, 100, 60, 0},       {"mine", 0, 50, 60, -1},
      {"mine", 9, 25000, 9840, 17}, {"wood", 10, 40000, 18180, 18},  {"workshop", 0, 0, 60, -1},
      {"workshop", 2, 400, 300, 3}, {"juyuan", 1, 3300, 1200, 0},    {"hub", 2, 4200, 1200, 2},
      {"merge", 1, 2200, 720, 0},   {"shop", 15, 110000, 54240, 28},
  };
  for (const auto& [id, level, cost, time, stage] : cases) {
    SCOPED_TRACE(testing::Message() << id << level);
    EXPECT_EQ(GetBuildingUpgradeCost(id, level), cost);
    EXPECT_EQ(GetBuildingUpgradeTime(id, level), time);
    EXPECT_EQ(GetBuildingUpgradeNeedStage(id, level), stage);
  }
}

TEST_F(Buildings, ProducersEarnInHundredths) {
  for (const auto& [level, rate] : {std::pair{0, 0.0}, {1, 0.13}, {10, 0.4}, {60, 1.9}}) {
    // Compared without tolerance, so the rate must be rounded to the very value written here.
    EXPECT_EQ(GetMineEarnPerSecond(level), rate);
  }
}

TEST_F(Buildings, AnUpgradeIsPaidAtItsStartAndAddsLinesAtItsEnd) {
  const auto armory = GameData::GetBuildingData(Building::kArmor);
  armory->level = 3;
  // One coin short of the price: the upgrade must not start, and the player is told why.
  Game().money = 899;
  armory->Upgrade();
  EXPECT_FALSE(armory->IsUpgrading());
  EXPECT_THAT(player->alerts, testing::ElementsAre("wd_not_enough_money"));

  Game().money = 900;
  armory->Upgrade();
  EXPECT_EQ(Game().money, 0);
  armory->SpeedUp(100);
  Game().time += 0.5;
  // The figures fit a time of 600, less the 100 saved and the 0.5 passed, cut down to whole units.
  EXPECT_EQ(armory->GetLeftTime(), 499);

  SetLevel(Building::kWorkshop, 13);
  // Called again while the upgrade still has time left and no money remains. After CheckAll the
  // level has gone up by one, though the test has not moved the clock any further.
  armory->Upgrade();
  GameData::CheckAll();
  EXPECT_EQ(armory->level, 4);
  EXPECT_FALSE(armory->IsUpgrading());
  // The time saved must be cleared, or the next upgrade would start with it.
  EXPECT_EQ(armory->reduceUpgradeTime, 0);
  ASSERT_EQ(Game().listProduceLinesArmor.size(), 2u);
  EXPECT_EQ(Game().listProduceLinesArmor[1]->storeType, EquipmentHelper::StoreType::armor);
  // The invention lines go with the workshop raised above, not with the armory.
  ASSERT_EQ(Game().listInventLines.size(), 3u);
  EXPECT_EQ(Game().listInventLines[0]->workLineType, WorkLine::WorkLineType::invent);
  EXPECT_TRUE(Game().listProduceLinesWeapon.empty());
}

TEST_F(Buildings, StartingOneOpensTheNext) {
  // Order matters, since most buildings opened by one pair are upgraded in the next. Opening
  // follows the start of an upgrade, as no time passes in between.
  const std::pair<const char*, const char*> chain[] = {
      {"lvdian", "herb"}, {"herb", "workshop"}, {"workshop", "armor"}, {"armor", "store"}, {"shop", "zhiye"}};
  for (const auto& [started, opened] : chain) {
    EXPECT_FALSE(IsBuildingEnable(opened)) << opened;
    GameData::GetBuildingData(started)->Upgrade();
    EXPECT_TRUE(IsBuildingEnable(opened)) << opened;
  }
  for (const auto& [id, stage] : {std::pair{"jewelry", 9}, {"merge", 9}, {"zuzhou", 59}}) {
    // One stage short must still be closed, which pins the exact threshold.
    Game().stageDone = stage - 1;
    EXPECT_FALSE(IsBuildingEnable(id)) << id;
    Game().stageDone = stage;
    EXPECT_TRUE(IsBuildingEnable(id)) << id;
  }
}

TEST_F(Buildings, AnUnknownIdIsReportedAndHarmless) {
  // An unknown id counts as level 0 and raises one alert, while an unknown store type gives a null
  // pointer that callers have to expect.
  EXPECT_EQ(GetBuildingLevel("castle"), 0);
  EXPECT_THAT(player->alerts, testing::ElementsAre("not found bd:castle"));
  EXPECT_EQ(GetBuildingDataByStoreType(static_cast<EquipmentHelper::StoreType>(-1)), nullptr);
}

}  // namespace
