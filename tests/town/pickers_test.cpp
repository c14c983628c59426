#include <gmock/gmock.h>

#include "economy/game_data.h"
#include "economy/work_lines.h"
#include "playtest/screen.h"
#include "tables/ids.h"
#include "town/equipment/equipment_card_settings.h"
#include "town/equipment/material_icons.h"
#include "town/town_fixture.h"

namespace {

using testing::ElementsAre;
using testing::Pair;

// Every entry of the open picker, cards and placeholders alike.
std::vector<std::string> ListedIds() {
  std::vector<std::string> ids;
  for (const Object* entry : Screen::Where([](const Object& object) {
         return object.Get<EquipmentCardSettings>() != nullptr && object.IsActiveInScene();
       })) {
    ids.push_back(entry->Get<EquipmentCardSettings>()->eid);
  }
  return ids;
}

// An item chosen or made on any invention line, the chosen line's own included, is not offered again.
TEST_F(TownTest, TheInventionPickerLeavesOutWhatTheLinesHold) {
  StartLateTown();
  auto& invented = Game().listEquipmentInvented;
  invented.erase(invented.begin(), invented.begin() + 12);
  const std::vector<std::string> available = GameHelper::GetAvailableInvent();
  auto& lines = Game().listInventLines;
  ASSERT_GE(lines.size(), 2u);
  ASSERT_GE(available.size(), 3u);
  lines[0]->equitmentId = available[0];
  lines[1]->equitmentId = available[1];
  Step();

  Tap("building:workshop");
  Tap(*Screen::Named("WorkLineItem").at(1));
  StepSeconds(5);
  const std::vector<std::string> listed = ListedIds();
  EXPECT_THAT(listed, testing::Not(testing::Contains(available[0])));
  EXPECT_THAT(listed, testing::Not(testing::Contains(available[1])));
  EXPECT_THAT(listed, testing::Contains(available[2]));
  EXPECT_EQ(listed.size(), available.size() - 2);
}

// A card lists inspiration, then the six base materials whatever their amounts, then what else there is of at least
// one.
TEST(MaterialOrder, InspirationAndTheBaseMaterialsComeFirst) {
  const std::string blueprint = Res::BlueprintOf("木剑");
  const DictInt materials{{Res::kWood, 2}, {"other", 0},     {Res::kInspiration, 1},
                          {blueprint, 1},  {Res::kMetal, 3}, {Res::kFood, 0}};
  EXPECT_THAT(InCardOrder(materials), ElementsAre(Pair(Res::kInspiration, 1), Pair(Res::kMetal, 3), Pair(Res::kWood, 2),
                                                  Pair(Res::kFood, 0), Pair(blueprint, 1)));
}

}  // namespace
