/*
 * Loads small equipment tables and checks the items made from them: costs, materials, stats,
 * quality variants, cursed items and blueprints. Most tests go through Loaded, which adds a row
 * for one fixed id and reloads all tables, so other rows must be added before it. Ids with a
 * suffix, such as "剑-1", have no row and are derived when asked for.
 */
#include <array>
#include <climits>

#include "tables/equipment_helper.h"
#include "tables/res_helper.h"
#include "tables/tables_fixture.h"
#include "tables/util.h"

namespace {

using EquipmentHelper::GetEquipmentData;

class EquipmentTest : public TablesTest {
 protected:
  // A round armour curve lets a grade be read off the result: at rarity 2 grade A gives 105 for
  // 物防, and grade B gives 52, its half rounded down.
  EquipmentTest() { tables.AddProp("护甲", "100"); }

  RecordPtr<EquipmentHelper::EquipmentData> Loaded(const SmallTables::Cells& cells) {
    // A second call in one test appends another row of the same id, which replaces the first.
    // Cells it leaves out fall back to their defaults, not to the earlier row.
    tables.Add("equipments", "剑", cells);
    Tables::LoadAll();
    return GetEquipmentData("剑");
  }
};

TEST_F(EquipmentTest, CostsTimesAndPricesFollowLevelRarityAndRate) {
  struct Case {
    const char* level;
    const char* rare;
    const char* rate;
    std::array<int, 7> numbers;
  };
  // The first two numbers follow the level alone: a third of it rounded down, and two less than
  // it. Level 10 gives 3 and 8, and level 1 gives 0 and -1.
  const Case cases[] = {
      {"1", "1", "", {0, -1, 10, 120, 40, 0, 160}},
      {"9", "1", "1", {3, 7, 720, 2160, 228, 0, 1440}},
      {"9", "2", "1", {3, 7, 800, 2400, 234, 150, 1600}},
      {"10", "1", "0.7", {3, 8, 559, 1680, 174, 105, 1120}},
      {"12", "3", "1.5", {4, 10, 5670, 7560, 640, 630, 3360}},
      {"12", "4", "1", {4, 10, 4050, 5400, 412, 900, 2400}},
      {"12", "5", "8", {4, 10, 34560, 28800, 1440, 1920, 20480}},
  };
  for (const Case& c : cases) {
    const auto item = Loaded({{"穿戴等级", c.level}, {"基础稀有度", c.rare}, {"比例", c.rate}});
    EXPECT_EQ((std::array{item->factoryLevel, item->stage, item->inventCost, item->inventLoad, item->produceLoad,
                          item->price, item->sellTime}),
              c.numbers);
  }
  EXPECT_TRUE(log.lines.empty());
}

TEST_F(EquipmentTest, WeightsShareOutBaseMaterialsAndKeepTheOrderOfTheCells) {
  tables.Add("materials", "龙鳞", {{"价格", "500"}});
  const auto item = Loaded({{"穿戴等级", "10"},
                            {"比例", "1.1"},
                            {"基础稀有度", "3"},
                            {"研究材料", "图纸:2|灵感:3"},
                            {"制造材料", "木材:99|龙鳞:2|食物:4"},
                            {"金木布皮药食", "3|1|0|0|0|0"}});
  // The weights 3 and 1 split 70 units into 53 metal and 17 wood. The wood replaces the 99 of the
  // cell but keeps its place, metal is added at the end, and food, whose weight is 0, keeps its 4.
  EXPECT_EQ(Util::Dict2StringInt(item->dictProduceRes), "木材:17|龙鳞:2|食物:4|金属:53");
  // The bare "图纸" becomes the item's own blueprint, and the shared-out materials are four times
  // those of production: 4 × 53 = 212 and 4 × 17 = 68.
  EXPECT_EQ(Util::Dict2StringInt(item->dictInventRes), "图纸*剑:2|灵感:3|金属:212|木材:68");
  // After 198 × 2 come the materials at their prices: the two scales at 500 make the 1000, and the
  // others cost 1 each.
  EXPECT_EQ(item->price, 198 * 2 + 17 + 1000 + 4 + 53);
  EXPECT_FALSE(item->batch);

  // With all weights at 0 nothing is shared out, and the cell's wood stays as it is.
  const auto plain = Loaded({{"制造材料", "木材:2"}, {"金木布皮药食", "0|0|0|0|0|0"}});
  EXPECT_EQ(Util::Dict2StringInt(plain->dictProduceRes), "木材:2");
  EXPECT_TRUE(plain->batch);
}

TEST_F(EquipmentTest, StatsComeFromTheStoreTypesCurveWithARarityBonus) {
  const auto sword = Loaded({{"穿戴等级", "5"}, {"比例", "1.5"}, {"物攻", "S"}, {"魔力", "B"}, {"生命", " "}});
  // At level 5 the weapon curve gives 20, so grade S makes 20 × 2 × 1.5 = 60 and grade B 20 × 0.5
  // × 1.5 = 15. A blank grade counts as 0.
  EXPECT_EQ((std::array{sword->atkp, sword->mp, sword->hp}), (std::array{60, 15, 0}));

  tables.AddProp("tiny", "0.02");
  const auto armor = Loaded({{"类型", "护甲"}, {"基础稀有度", "2"}, {"生命", "A"}, {"物防", "A"}, {"魔防", "tiny"}});
  // The tiny grade is worth 100 × 0.02 = 2 and ends at 3, so the bonus adds a whole point even to
  // a small stat. A stat of 0 gets none.
  EXPECT_EQ((std::array{armor->hp, armor->defp, armor->defm, armor->atkm}), (std::array{114, 105, 3, 0}));
}

TEST_F(EquipmentTest, QualityRaisesAnItemAndNamesIt) {
  const auto base = Loaded(
      {{"类型", "护甲"}, {"物攻", "A"}, {"物防", "B"}, {"制造材料", "金属:200"}, {"名称_en", "sword"}, {"比例", "1"}});
  struct Case {
    const char* id;
    std::array<int, 5> numbers;
    const char* name;
  };
  // The suffix n adds n to the rarity and multiplies the price of 200 by 3 to the power n: "剑-2"
  // has rarity 3 and costs 200 × 9 = 1800. The last row would overflow an int and must stop at
  // INT_MAX.
  const Case cases[] = {
      {"剑-1", {2, 114, 52, 600, 176}, "good sword"},
      {"剑-2", {3, 132, 55, 1800, 193}, "rare sword"},
      {"剑-4", {5, 208, 66, 16200, 234}, "lengend sword"},
      {"剑-6", {7, 231, 67, 145800, 283}, "sword"},
      {"剑-2147483647", {INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX}, "sword"},
  };
  for (const Case& c : cases) {
    const auto item = GetEquipmentData(c.id);
    EXPECT_EQ((std::array{item->rare, item->atkp, item->defp, item->price, item->sellTime}), c.numbers) << c.id;
    EXPECT_EQ(item->name_en, c.name);
    EXPECT_EQ(item->dictProduceRes, base->dictProduceRes);
    // A second lookup returns the same record, so a derived item is made once.
    EXPECT_EQ(GetEquipmentData(c.id), item);
  }
  EXPECT_EQ(GetEquipmentData("剑-1")->name_zht, "優秀的剑");
  EXPECT_EQ(GetEquipmentData("斧-1"), nullptr);
  EXPECT_EQ(EquipmentHelper::GetAllEquipmentId(), Strings{"剑"});
  // The table's one item and the five derived ones; the failed lookup of "斧-1" leaves no entry.
  EXPECT_EQ(EquipmentHelper::GetAllDictDataKeys().size(), 6u);
  EXPECT_TRUE(log.lines.empty());
}

TEST_F(EquipmentTest, AnUnlockedCurseItemFollowsItsEnhancementOnceToldTo) {
  // A row with an empty id is skipped, as the list of ids below shows.
  tables.Add("equipments", "");
  tables.Add("equipments", "盾");
  const auto table = Loaded({{"基础稀有度", "6"}, {"物攻", "A"}, {"附加词缀", "连击-1"}, {"制造材料", "金属:5"}});
  EXPECT_EQ(EquipmentHelper::listCursedEquip, Strings{"剑"});
  EXPECT_EQ(EquipmentHelper::GetAllEquipmentId(), (Strings{"盾", "剑"}));
  EXPECT_EQ(table->atkp, 44);

  // Three cases: a cursed item with an enhancement, an item whose rarity does not make it cursed,
  // so that its entry is ignored, and an entry with no row in the table.
  progress->curses = {{"剑", {"剑", 3, {"闪避-2"}}}, {"盾", {"盾", 9}}, {"gone", {"gone"}}};
  const auto owned = GetEquipmentData("剑");
  EXPECT_EQ((std::array{owned->atkp, owned->price, owned->levelReal}), (std::array{30, 0, 6}));
  EXPECT_EQ(owned->listAdditionWords, Strings{"闪避-2"});
  EXPECT_EQ(GetEquipmentData("盾"), EquipmentHelper::GetTableRecord("盾"));
  EXPECT_EQ(GetEquipmentData("gone"), nullptr);

  progress->curses["剑"].enhanceLevel = 12;
  // Loading the tables again does not renew the player's instance: it keeps its old numbers until
  // SetNeedUpdate or DropCurseInstances is called.
  Tables::LoadAll();
  EXPECT_EQ(GetEquipmentData("剑"), owned);
  EquipmentHelper::SetNeedUpdate("剑");
  EXPECT_EQ(GetEquipmentData("剑")->atkp, 46);
  // The update makes a new record and leaves the old one as it was for whoever still holds it.
  EXPECT_EQ(owned->atkp, 30);

  progress->curses["剑"].enhanceLevel = 14;
  EquipmentHelper::DropCurseInstances();
  EXPECT_EQ(GetEquipmentData("剑")->atkp, 50);
}

TEST_F(EquipmentTest, BlueprintsAreMadeForTheItemsThatNeedOne) {
  // This blueprint has a row of its own, so its price of 7 must survive the load of the equipment
  // that needs it.
  tables.Add("materials", "图纸*弓", {{"类别", "图纸"}, {"价格", "7"}});
  tables.Add("equipments", "杖", {{"研究材料", "图纸*杖"}, {"基础稀有度", "6"}});
  tables.Add("equipments", "弓", {{"研究材料", "图纸"}});
  // The shield asks for the bow's blueprint, so none is made in its own name.
  tables.Add("equipments", "盾", {{"研究材料", "图纸*弓"}});
  progress->curses["杖"] = {"杖"};
  Loaded({{"研究材料", "图纸"}, {"穿戴等级", "8"}, {"基础稀有度", "3"}});
  // The table's blueprint comes first, then the made ones in the order of the equipment rows.
  EXPECT_EQ(ResHelper::GetResIdByType("图纸"), (Strings{"图纸*弓", "图纸*杖", "图纸*剑"}));
  EXPECT_EQ(ResHelper::GetResData("图纸*弓")->price, 7);
  const auto blueprint = ResHelper::GetResData("图纸*剑");
  // A made blueprint takes its level and rarity from the item and has no price.
  EXPECT_EQ((std::array{blueprint->level, blueprint->rare, blueprint->price}), (std::array{8, 3, 0}));
  EXPECT_EQ(blueprint->name_en, "BP*剑");

  // Loading the materials alone drops the made blueprints, as it is the equipment's load that adds
  // them.
  ResHelper::Load();
  EXPECT_EQ(ResHelper::GetResData("图纸*剑"), nullptr);
  EXPECT_EQ(log.problems, Strings{"not find: 图纸*剑"});
}

}  // namespace
