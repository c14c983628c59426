// The plain player at the end of the campaign: it enhances curse equipment at the altar, and the party that wears it
// wins the hardest special stage, which it loses without the enhancements.

#include "autoplay/player.h"
#include "economy/game_data.h"
#include "economy/storage.h"
#include "tables/ids.h"
#include "town/game_main.h"
#include "town/town_fixture.h"

namespace {

constexpr int kEnhanceLevel = 10;

class SpecialTest : public TownTest {
 protected:
  // The whole campaign cleared, with the altar's materials in storage.
  void StartLastTown() {
    StartLateTown();
    GameMain::main->AddMoney();
    Settle();
    Game().money = 100'000'000;
    for (const char* res : {Res::kCurseDust, Res::kCursedBlood, Res::kHolyWater, Res::kCursedRelic}) {
      GameHelper::StoreRes(res, 100000);
    }
  }
};

TEST_F(SpecialTest, EnhancedCurseEquipmentWinsTheHardestSpecialStage) {
  StartLastTown();
  Autoplay::Player player(*this);
  EXPECT_GT(player.ForgeCurses(kEnhanceLevel), 0);
  ASSERT_FALSE(Game().dictCurseEquip.empty());
  for (const auto& [id, piece] : Game().dictCurseEquip) EXPECT_EQ(piece->enhanceLevel, kEnhanceLevel) << id;

  const Autoplay::Outcome outcome = player.PlayStage(StageId::kSpecial3);
  EXPECT_TRUE(outcome.won) << outcome.reason;
  EXPECT_EQ(player.faults, 0);
}

TEST_F(SpecialTest, CurseEquipmentThatIsNotEnhancedLosesIt) {
  StartLastTown();
  Autoplay::Player player(*this);
  player.ForgeCurses(0);
  ASSERT_FALSE(Game().dictCurseEquip.empty());
  EXPECT_FALSE(player.PlayStage(StageId::kSpecial3).won);
}

TEST_F(SpecialTest, DustThatIsShortIsBoughtAtTheBlackMarketOnceItSellsIt) {
  StartLateTown();
  GameMain::main->AddMoney();
  Settle();
  Game().money = 100'000'000;
  Game().b10001 = true;
  ASSERT_EQ(GameHelper::GetResNum(Res::kCurseDust), 0);
  Autoplay::Player player(*this);
  EXPECT_GT(player.ForgeCurses(1), 0);
  EXPECT_GE(Game().dictCurseEquip.size(), 10U);
  for (const auto& [id, piece] : Game().dictCurseEquip) EXPECT_EQ(piece->enhanceLevel, 1) << id;
  EXPECT_EQ(player.faults, 0);
}

}  // namespace
