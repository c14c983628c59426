/*
 * Moves the fixture's clock with Pass and checks what the elapsed time earns: coins, resources,
 * quests, shop sales and the welcome-back alert. The cases cover fractions of a second, a clock
 * set back, an absence across a save and load, and a span beyond 32 bits.
 */
#include "economy/shop.h"
#include "economy/storage.h"
#include "economy/town_fixture.h"

namespace {

using namespace GameHelper;
using GameClock = TownTest;

TEST_F(GameClock, CreditsWholeSecondsAndCarriesTheRest) {
  SetLevel(Building::kInn, 1);
  Pass(1);
  EXPECT_EQ(Game().money, 1000);
  // Exactly one second was still held back. Now 1.7 are pending: one is paid, at 1 coin a second,
  // and 0.7 stays in tempTime.
  Pass(0.7);
  EXPECT_EQ(Game().money, 1001);
  EXPECT_NEAR(GameData::tempTime, 0.7, 1e-6);

  // Setting the clock back and forth earns nothing.
  Pass(-100);
  Pass(100);
  EXPECT_EQ(Game().money, 1001);
}

TEST_F(GameClock, AnAbsenceIsCreditedAtTheFirstStepAfterALoad) {
  SetLevel(Building::kInn, 6);
  SetLevel(Building::kMine, 1);
  SetLevel(Building::kFood, 30);
  GameData::Save();
  now += 10800;
  GameData::Load();
  // Pass(0) adds no time itself, so the income comes from the clock moved before the load: 10800
  // seconds at 2 coins are the 21600 of the alert.
  Pass(0);

  EXPECT_EQ(Game().money, 22600);
  EXPECT_EQ(GetResNum(Res::kMetal), 1200);
  EXPECT_EQ(GetResNum(Res::kFood), 10800);
  EXPECT_EQ(GameData::dictRes[Res::kInspiration], 0.25);
  EXPECT_EQ(Game().listQuests.size(), 1u);
  EXPECT_THAT(player->alerts, testing::ElementsAre("离线期间获得21.6K金币"));
}

TEST_F(GameClock, WelcomesBackOnlyInTownAfterTenMinutesThatEarnedMoney) {
  // Each of the three steps lacks one condition: income, more than 600 seconds, being in town.
  Pass(601);
  SetLevel(Building::kInn, 1);
  Pass(600);
  player->inTown = false;
  Pass(601);
  EXPECT_THAT(player->alerts, testing::IsEmpty());
}

TEST_F(GameClock, ACenturyAwayDoesNotWrap) {
  SetLevel(Building::kInn, 1);
  Pass(3.2e9);
  EXPECT_EQ(Game().money, 3'200'001'000);
}

TEST_F(GameClock, TheShopSellsTwiceAsFastUntilTheSpeedUpEnds) {
  const struct {
    double speedUpLeft;
    // With 30 seconds of speed-up left, 50 seconds count as 30 * 2 + 20 = 80.
    double secondsSold;
  } cases[] = {{-500, 50}, {30, 80}, {1000, 100}};
  for (const auto& [speedUpLeft, secondsSold] : cases) {
    Game().listShopSell.clear();
    StoreEquipment("木剑", 1);
    ShopAddToSellList("木剑", 1);
    Game().speedUpTime = Game().time + speedUpLeft;
    Pass(50);
    EXPECT_NEAR(Game().listShopSell.at(0)->leftSellTimeEach, 160 - 0.9 * secondsSold, 1e-9) << speedUpLeft;
  }
}

}  // namespace
