/*
 * Checks that curse pieces which a save lists as invented come out of none of three sources: a
 * candidate's starting equipment, a factory's list and a quest's need. The fixture fills the
 * tables and loads such a save. The test then collects ids from each source, asking the random
 * ones many times over, and looks each non-empty id up again.
 */
#include <functional>

#include "economy/class_store.h"
#include "economy/equipment_list.h"
#include "economy/hiring.h"
#include "economy/quests.h"
#include "economy/town_fixture.h"
#include "economy/work_lines.h"
#include "tables/tables.h"
#include "tables/util.h"

namespace {

using namespace GameHelper;
using Ids = std::vector<std::string>;

// A save that lists only curse pieces as invented, one of them unlocked at the altar: saves of a quick start do. Both
// are of the lowest level, so that any rule that forgot them would reach them.
class CursePieces : public TownTest {
 protected:
  // Order matters: LoadAll reads the rows added above it, LoadSave's ids refer to those tables,
  // and FixMajors works on the loaded game.
  CursePieces() {
    AddItem("cursed blade", 1, {{"基础稀有度", "6"}});
    AddItem("cursed shroud", 1, {{"基础稀有度", "6"}, {"类型", "护甲"}, {"详细类型", "布衣"}});
    tables.Add("majors", "fighter", {{"装备位", "单手剑|布衣"}});
    Tables::LoadAll();
    LoadSave(R"({"listBuildings":[],"listEquipmentInvented":["cursed blade","cursed shroud"],
                 "listCurseEquip":[{"id":"cursed blade","enhanceLevel":3,"listWords":["w-1"]}]})");
    FixMajors();
  }
};

TEST_F(CursePieces, NoRuleHandsOneOutWhereTheInventedListNamesIt) {
  const struct {
    const char* place;
    std::function<Ids()> handOut;
  } places[] = {
      {"a candidate's starting equipment",
       [] {
         Ids worn;
         for (const TeamType type : {TeamType::kaihuang, TeamType::biandang, TeamType::saodang}) {
           for (int i = 0; i < 50; ++i) {
             const HeroDraft hero = DraftHero(0, type, "近战");
             // One entry for each slot of fighter, 单手剑 and 布衣; a slot that got no piece still
             // counts, as an empty string.
             EXPECT_EQ(hero.listEquipments.size(), 2u);
             worn.insert(worn.end(), hero.listEquipments.begin(), hero.listEquipments.end());
           }
         }
         return worn;
       }},
      {"a factory's list",
       [] {
         Ids made;
         for (const auto st : EquipmentHelper::kStoreTypes) {
           const Ids offered = GetAvailableProduce(st);
           made.insert(made.end(), offered.begin(), offered.end());
         }
         return made;
       }},
      {"a quest's need",
       [] {
         Ids asked;
         for (int level = 0; level < 8; ++level) {
           for (int i = 0; i < 20; ++i) {
             if (const auto quest = GenQuest(level)) asked.emplace_back(Util::Piece(quest->strNeed, ':', 0));
           }
         }
         // With no quest at all the check below would have nothing to look at and would pass.
         EXPECT_FALSE(asked.empty());
         return asked;
       }},
  };
  for (const auto& [place, handOut] : places) {
    for (const std::string& id : handOut()) {
      if (id.empty()) continue;
      const auto item = EquipmentHelper::GetEquipmentData(id);
      // The item is tested first, so an id unknown to the tables fails here instead of being
      // dereferenced.
      EXPECT_TRUE(item && !IsCursePiece(*item)) << place << ": " << id;
    }
  }
}

}  // namespace
