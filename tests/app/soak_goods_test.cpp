#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "soak/goods.h"

namespace {

using testing::HasSubstr;
using testing::Optional;

constexpr char kMoney[] = "金币";
constexpr char kFame[] = "人气";
constexpr char kSword[] = "木剑";
constexpr char kMetal[] = "金属";
constexpr char kCursed[] = "诅咒之刃";

// A save with a sword and 12.5 metal in storage, two swords on a rack of the shop, and an expedition whose hero wears a
// sword and a curse item and carries 30 gold and one sword back.
nlohmann::ordered_json SaveWithExpedition(bool suspended) {
  return {
      {"battleData",
       {{"moneyTakeBack", 30},
        {"strItemTakeBack", std::string(kSword) + ":1"},
        {"team", {{"listHeros", {{{"listEquipments", {kSword, "", kCursed}}}}}}}}},
      {"inbattle", suspended},
      {"listCurseEquip", {{{"id", kCursed}, {"enhanceLevel", 0}}}},
      {"money", 100},
      {"moneyAdv", 0},
      {"fame", 0.1},
      {"listBuildings", nlohmann::ordered_json::array()},
      {"strRes", std::string(kMetal) + ":12.5"},
      {"strEquipment", std::string(kSword) + ":1"},
      {"listShopSell", {{{"id", kSword}, {"num", 2}, {"isEquipment", true}}}},
  };
}

TEST(SoakGoodsTest, ASaveCountsOneTotalPerIdWhereverItIsHeld) {
  EXPECT_THAT(GoodsInSave(SaveWithExpedition(true).dump()),
              Optional(Goods{{kMoney, 130}, {kFame, 0.1f}, {kMetal, 12.5}, {kSword, 5}}));
  // The snapshot of an expedition that is not suspended counts for nothing.
  EXPECT_THAT(GoodsInSave(SaveWithExpedition(false).dump()),
              Optional(Goods{{kMoney, 100}, {kFame, 0.1f}, {kMetal, 12.5}, {kSword, 3}}));
  EXPECT_EQ(GoodsInSave("{\"money\": 1}"), std::nullopt);
  EXPECT_EQ(GoodsInSave("not a save"), std::nullopt);
}

TEST(SoakGoodsTest, GoodsTravelOnOneLine) {
  const Goods goods{{kMoney, 9'007'199'254'740'993.0L}, {kMetal, 0.1}, {kFame, -2}};
  EXPECT_THAT(ParseGoods(Serialise(goods)), Optional(goods));
  EXPECT_EQ(Serialise(goods).find_first_of("\t\n"), std::string::npos);
  EXPECT_EQ(ParseGoods("金币\x1f"), std::nullopt);
  EXPECT_EQ(ParseGoods("金币\x1f"
                       "ten\x1e"),
            std::nullopt);
}

// The file must hold one of the states since the last one it held, never an older one and never one not held.
TEST(SoakGoodsTest, TheFileHoldsAStateHeldSinceItLastHeldOne) {
  const Goods start{{kMoney, 100}, {kSword, 2}};
  const Goods paid{{kMoney, 60}, {kSword, 2}};
  const Goods bought{{kMoney, 60}, {kSword, 3}};
  GoodsHistory history;
  EXPECT_EQ(history.OnDisk(0, start), std::nullopt);
  history.Held(0, start);
  history.Held(5, paid);
  history.Held(6, bought);

  // A file that a kill leaves may be of any of them, and looking at it changes nothing.
  EXPECT_EQ(history.Check(start), std::nullopt);
  EXPECT_EQ(history.Check(bought), std::nullopt);

  // Paid and not yet given: a mix of the two sides of a step.
  const std::optional<GoodsHistory::Mismatch> mix = history.Check({{kMoney, 60}, {kSword, 1}});
  ASSERT_TRUE(mix);
  EXPECT_THAT(mix->what, HasSubstr("(fewer items than the game held last)"));
  EXPECT_THAT(mix->detail, HasSubstr("木剑: 3 → 1"));

  // Once the file has held the state of frame 5, going back to frame 0 is an older state.
  EXPECT_EQ(history.OnDisk(5, paid), std::nullopt);
  EXPECT_EQ(history.SettledFrame(), 5);
  const std::optional<GoodsHistory::Mismatch> older = history.OnDisk(7, start);
  ASSERT_TRUE(older);
  EXPECT_EQ(older->what, "the file went back to an older state");
  EXPECT_EQ(history.SettledFrame(), 5);
  EXPECT_EQ(history.OnDisk(8, bought), std::nullopt);
  EXPECT_EQ(history.SettledFrame(), 6);
}

TEST(SoakGoodsTest, ADeletedGameStartsTheCountAgain) {
  const Goods old{{kMoney, 500}};
  const Goods fresh{{kMoney, 50}};
  GoodsHistory history;
  history.OnDisk(0, old);
  history.Held(1, fresh);
  history.Forget();
  EXPECT_EQ(history.OnDisk(2, fresh), std::nullopt);
  EXPECT_TRUE(history.Check(old));
}

}  // namespace
