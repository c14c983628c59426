/*
 * Checks that a party sent out arrives on the first floor, with the input free and the start cell
 * present in the scene.
 */
#include "expedition/expedition_fixture.h"

TEST_F(ExpeditionTest, SendsAPartyOntoTheFirstFloor) {
  StartTown();
  SendParty(0);
  EXPECT_EQ(Battle().floorIndex, 0);
  EXPECT_TRUE(ControlManager::controlable());
  EXPECT_EQ(Party().listHeros.size(), 4u);
  // The label counts floors from 1, the index from 0.
  EXPECT_THAT(TextOf("goTextFloor"), testing::HasSubstr("1/"));
  const MapData::MapUnit& start = *Floor().mapData.GetMapUnit(Floor().mapData.startX, Floor().mapData.startY);
  EXPECT_TRUE(Has(CellPath(start)));
}
