/*
 * Checks that the stores pay a request in full or leave everything as it was, cap what they hold,
 * and list equipment in a fixed order. Each test starts from the fixture's game with 1000 money
 * and 5 tickets, changes it through the storage functions, and reads the shared GameData and the
 * log back.
 */
#include "economy/storage.h"

#include "economy/curse_equipment.h"
#include "economy/town_fixture.h"
#include "tables/tables.h"

namespace {

using namespace GameHelper;
using Storage = TownTest;

TEST_F(Storage, ARequestIsTakenWholeOrNotAtAll) {
  StoreRes(DictDouble{{Res::kMetal, 2.5}, {Res::kWood, 1}, {Res::kFame, 10}});
  const DictInt affordable = {
      {Res::kMoney, 1000}, {Res::kTicket, 5}, {Res::kFame, 10}, {Res::kMetal, 2}, {Res::kWood, 1}};
  const std::string before = GameData::SaveText();
  // Each round asks for one unit too many of a single resource while the other four could be paid.
  // The unchanged save text shows that nothing was taken before the shortage was noticed.
  for (const std::string& id : KeysOf(affordable)) {
    DictInt tooMuch = affordable;
    ++tooMuch[id];
    TakeRes(tooMuch);
    EXPECT_EQ(GameData::SaveText(), before) << id;
  }
  EXPECT_EQ(log.Count("cannot take res from storate :金币:"), 5);

  TakeRes(affordable);
  EXPECT_EQ(Game().money, 0);
  EXPECT_EQ(Game().moneyAdv, 0);
  EXPECT_EQ(Game().fame, 0);
  // Wood falls from 1 to 0 and its entry goes, while 2.5 - 2 leaves 0.5 metal, which is too little
  // to count as a type held.
  EXPECT_EQ(GameData::dictRes, (DictDouble{{Res::kMetal, 0.5}}));
  EXPECT_EQ(GetResTypeNumInStorage(), 0);
}

TEST_F(Storage, EverythingButMoneyAndTicketsHasACap) {
  SetLevel(Building::kWorkshop, 5);
  SetLevel(Building::kWood, 11);
  SetLevel(Building::kWarehouse, 11);
  const DictInt caps = {{Res::kMetal, 8100}, {Res::kWood, 11700}, {Res::kInspiration, 15}, {"图纸*木剑", 17800}};
  for (const auto& [id, cap] : caps) {
    StoreRes(id, 99999);
    EXPECT_EQ(GetResNum(id), cap) << id;
  }
  StoreRes(Res::kFame, 500);
  EXPECT_EQ(Game().fame, 100);
  ChangeFame(-500);
  EXPECT_EQ(Game().fame, 0);

  StoreRes(DictInt{{Res::kMoney, INT_MAX}, {Res::kTicket, INT_MAX}});
  // The long long sum goes past INT_MAX, so money must be held in a wider type; tickets stop at
  // INT_MAX instead.
  EXPECT_EQ(Game().money, 1000LL + INT_MAX);
  EXPECT_EQ(Game().moneyAdv, INT_MAX);
}

TEST_F(Storage, EquipmentIsTakenWholeAndKeepsItsPlaceAtZero) {
  StoreEquipment({{"木剑", 2}, {"木剑-1", 1}});
  TakeEquipment({{"木剑", 2}, {"木剑-1", 2}});
  EXPECT_EQ(log.Count("can not take euipment :木剑:2|木剑-1:2"), 1);
  // Asking for zero of an id that was never held neither blocks the request nor adds an entry.
  TakeEquipment({{"木剑", 2}, {"never held", 0}});
  EXPECT_EQ(GameData::dictEquipment, (DictInt{{"木剑", 0}, {"木剑-1", 1}}));
}

TEST_F(Storage, ListsForASlotPutCurseEquipmentFirstAndPassOverUnknownIds) {
  AddItem("high", 9);
  AddItem("gone", 5);
  AddItem("coat", 5, {{"类型", "护甲"}, {"详细类型", "布甲"}});
  for (const char* id : {"curse1", "curse2"}) AddItem(id, 1, {{"基础稀有度", "6"}});
  Tables::LoadAll();
  StoreEquipment({{"木剑-1", 1}, {"lost", 1}, {"木剑", 1}, {"gone", 0}, {"coat", 1}, {"high", 1}});
  for (const char* id : {"curse1", "lost", "curse2"}) UnlockCurseEquip(id);

  // "curse2" was unlocked last and comes first; "lost" has no table row and "gone" has a count of
  // zero, so both are passed over.
  EXPECT_THAT(GetAllEquipmentIdInStorageBySlot("单手剑"),
              testing::ElementsAre("curse2", "curse1", "high", "木剑-1", "木剑"));
  EXPECT_EQ(GetEquipmentTypeNumInStorage(""), 4);
  EXPECT_EQ(GetEquipmentTypeNumInStorage("护甲"), 1);
}

}  // namespace
