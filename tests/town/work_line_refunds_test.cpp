#include "economy/game_data.h"
#include "economy/storage.h"
#include "economy/work_lines.h"
#include "playtest/screen.h"
#include "tables/equipment_helper.h"
#include "tables/ids.h"
#include "town/town_fixture.h"

namespace {

// An item whose invention takes one of its blueprints, and anything else besides.
std::string ItemInventedFromABlueprint() {
  for (const std::string& id : EquipmentHelper::GetAllEquipmentId()) {
    const auto item = EquipmentHelper::GetEquipmentData(id);
    if (item->dictInventRes.size() < 2) continue;
    for (const auto& [material, amount] : item->dictInventRes) {
      if (Res::IsBlueprint(material) && amount == 1) return id;
    }
  }
  return "";
}

// A cancelled invention gives its blueprint back only to a player who holds none.
TEST_F(TownTest, ACancelledInventionGivesItsBlueprintBackOnlyWhenNoneIsHeld) {
  StartLateTown();
  const std::string id = ItemInventedFromABlueprint();
  ASSERT_NE(id, "");
  const DictInt& needs = GameHelper::GetInventRes(id);
  const std::string blueprint = Res::BlueprintOf(id);
  ASSERT_TRUE(needs.contains(blueprint));
  Game().listInventLines.at(0)->equitmentId = id;
  GameData::dictRes[blueprint] = 0;

  const auto invent = [&] {
    for (const auto& [material, amount] : needs) GameData::dictRes[material] += amount;
    Tap(*Screen::Named("WorkLineItem").at(0)->FindDescendant("StartWorkLine"));
    ASSERT_GE(Game().listInventLines.at(0)->startTime, 0);
  };
  const auto cancel = [&] {
    Tap(*Screen::Named("WorkLineItem").at(0)->FindDescendant("AskCancel"));
    Tap("ClickYes");
    ASSERT_LT(Game().listInventLines.at(0)->startTime, 0);
  };

  Tap("building:workshop");
  invent();
  ASSERT_EQ(GameHelper::GetResNum(blueprint), 0);
  cancel();
  EXPECT_EQ(GameHelper::GetResNum(blueprint), 1);
  EXPECT_EQ(Game().listInventLines.at(0)->equitmentId, id);

  // Holding one besides the one in use, the cancelled one is not given back.
  invent();
  ASSERT_EQ(GameHelper::GetResNum(blueprint), 1);
  cancel();
  EXPECT_EQ(GameHelper::GetResNum(blueprint), 1);
}

}  // namespace
