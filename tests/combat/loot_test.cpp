/*
 * Checks what boxes, monsters and chests give, written as sorted-out text such as "金属:3". The
 * tables decide what can drop, the scripted draws decide what does, and the light, the goods
 * already carried or stored and the known inventions change the result. Rows added to the tables
 * take effect only after Reload, so each test adds first, reloads and then rolls.
 */
#include <set>

#include "combat/combat_fixture.h"
#include "combat/loot_helper.h"
#include "combat/scene_transfer.h"
#include "economy/game_data.h"
#include "economy/storage.h"
#include "tables/util.h"

namespace {

class Loot : public CombatTest {
 protected:
  void AddMaterial(const std::string& id, int level, int rare, const char* type = "材料") {
    tables.Add("materials", id, {{"等级", std::to_string(level)}, {"稀有度", std::to_string(rare)}, {"类别", type}});
  }

  static std::string Box(int level, int rare) { return Util::Dict2StringInt(LootHelper::GetBoxLoot(level, rare, "")); }

  static std::string Chest(const std::string& id, int rare) {
    const auto loot = LootHelper::GetChestUseLoot(id, rare);
    // Keeps an unknown chest apart from a known one that turns out empty, which gives "".
    return loot ? Util::Dict2StringInt(*loot) : "no chest";
  }
};

TEST_F(Loot, ABoxHoldsWhatFitsTheStageOfItsLevel) {
  // Level 39 is nearest to stages 19 and 20; the first wins, and is the twentieth.
  for (const auto& [id, level] : {std::pair{"0", "1"}, {"19", "40"}, {"20", "40"}, {"21", "41"}}) {
    tables.Add("stages", id, {{"等级", level}});
  }
  for (const int level : {10, 11, 20, 21, 22, 23}) AddMaterial("矿" + std::to_string(level), level, 2);
  AddMaterial("宝石", 20, 3);
  AddMaterial("神石", 20, 4);
  AddMaterial("图纸碎片", 20, 1);
  Reload();
  // Without a host there is no expedition, so neither darkness nor fragments disturb the pool.
  host.reset();
  UseSeededDice();
  const auto everFound = [](int rare) {
    std::set<std::string> ids;
    for (int i = 0; i < 100; ++i) {
      for (const auto& entry : LootHelper::GetBoxLoot(39, rare, "")) ids.insert(entry.first);
    }
    return ids;
  };
  EXPECT_THAT(everFound(1), testing::UnorderedElementsAre("矿11", "矿20"));
  EXPECT_THAT(everFound(3), testing::UnorderedElementsAre("矿11", "矿20", "矿21", "矿22", "宝石"));
}

TEST_F(Loot, DarknessAndFragmentsCountOnlyInAnExpedition) {
  // The draws clamp to the range, giving 3 and 13, and the third falls back to 3: 19 in all.
  dice->ints = {0, 99};
  EXPECT_EQ(Box(5, 1), "金属:19") << "three rolls of 3 to 13";
  team->light = 49;
  dice->shares = {0.5f, 0.5f, 0.985f};
  dice->ints = {0, 0, 99};
  EXPECT_EQ(Box(5, 0), "金属:16|图纸碎片:3");
  // The same box now gives a plain 3, since the darkness no longer counts.
  host.reset();
  dice->defaultShare = 1;
  EXPECT_EQ(Box(5, 0), "金属:3");
}

TEST_F(Loot, AKnownBlueprintComesAsFragments) {
  AddMaterial("图纸*剑", 5, 3, "图纸");
  Reload();
  dice->defaultShare = 0.14f;
  EXPECT_EQ(Box(5, 2), "图纸*剑:1|图纸碎片:8");
  SceneTransfer::Loot("图纸*剑", 1);
  // The known blueprint turns into two fragments, 8 + 2 = 10. Carried, invented and stored are
  // three separate reasons, so each is cleared before the next is tried.
  EXPECT_EQ(Box(5, 2), "图纸碎片:10");
  SceneTransfer::dictItemsTakeBack.clear();
  GameData::main->listEquipmentInvented = {"剑"};
  EXPECT_EQ(Box(5, 2), "图纸碎片:10");
  GameData::main->listEquipmentInvented.clear();
  GameData::dictRes["图纸*剑"] = 1;
  EXPECT_EQ(Box(5, 2), "图纸碎片:10");
}

TEST_F(Loot, AMonstersChancesAddUpByRank) {
  tables.Add("monsters", "狼", {{"普通掉落", "毛:0.6|牙:0.3"}, {"精英掉落", "牙:0.3"}, {"Boss掉落", "心:1"}});
  Reload();
  const auto drops = [](bool elite, bool boss, const char* id = "狼") {
    return Util::Dict2StringInt(LootHelper::GetMonsterLoot(id, 1, "", elite, boss));
  };
  // The default draw lies between 0.3 and 0.6: 毛 drops and 牙 does not. For an elite the two
  // chances of 牙 add up to 0.6, and it drops as well.
  EXPECT_EQ(drops(false, false), "毛:1");
  EXPECT_EQ(drops(true, false), "毛:1|牙:1");
  EXPECT_EQ(drops(false, true), "毛:1|牙:1|心:1");
  // When both flags are set the elite's list is used and 心 is not given.
  EXPECT_EQ(drops(true, true), "毛:1|牙:1");
  EXPECT_EQ(drops(false, false, "没有"), "");
  team->light = 0;
  EXPECT_EQ(drops(false, false), "毛:2");
}

TEST_F(Loot, ChestsOfFixedContents) {
  // The amount does not rise steadily with rarity: 1000 at 2, a million at 3, then 500 at 4.
  EXPECT_EQ(Chest("资源箱", 2), "金属:1000|木材:1000|布料:1000|皮革:1000|药材:1000|食物:1000");
  EXPECT_THAT(Chest("资源箱", 3), testing::StartsWith("金属:1000000|"));
  EXPECT_THAT(Chest("资源箱", 4), testing::StartsWith("金属:500|"));
  EXPECT_EQ(Chest("小人气箱", 1), "人气:25");
  const int fameMax = static_cast<int>(GameHelper::GetFameMax());
  EXPECT_EQ(Chest("中人气箱", 1), "人气:" + std::to_string(fameMax / 2));
  EXPECT_EQ(Chest("大人气箱", 1), "人气:" + std::to_string(fameMax));
  EXPECT_EQ(Chest("皮革包", 1), "皮革:2000");
  EXPECT_EQ(Chest("大皮革包", 1), "no chest");
}

TEST_F(Loot, AnEquipmentChestRollsQuality) {
  EXPECT_EQ(Chest("装备宝箱", 3), "");
  AddMaterial("龙骨", 1, 1);
  tables.Add("equipments", "面包", {{"类型", "杂货"}});
  tables.Add("equipments", "神剑", {{"穿戴等级", "8"}});
  tables.Add("equipments", "木剑", {{"穿戴等级", "7"}});
  Reload();
  // 面包 is no gear and 神剑 asks for level 8, one above the limit here, so 木剑 fills all three places.
  EXPECT_EQ(Chest("装备宝箱", 1), "木剑:3");
  tables.Add("equipments", "骨剑", {{"制造材料", "龙骨:1"}, {"基础稀有度", "2"}});
  Reload();
  EXPECT_EQ(Chest("装备宝箱", 1), "骨剑:2|木剑:3");
  dice->shares = {0.09f, 0.11f, 0.21f, 0.39f, 0.11f, 0.19f};
  // Still five pieces, two 骨剑 and three 木剑; the draws only decide which of them carry the suffix
  // -2.
  EXPECT_EQ(Chest("装备宝箱", 4), "骨剑-2:1|骨剑:1|木剑-2:1|木剑:2");
  EXPECT_EQ(Chest("装备宝箱", 0), "");
}

TEST_F(Loot, MaterialAndBlueprintChestsWalkDownTheRarities) {
  // With 30 stages done, a material of level 19 is too old and one of level 20 is not. Blueprints
  // have no such lower bound, as 图纸*剑 of level 1 shows, but level 39 is too high.
  GameData::main->stageDone = 30;
  AddMaterial("旧矿", 19, 2);
  AddMaterial("矿", 20, 2);
  AddMaterial("图纸*神剑", 39, 2, "图纸");
  AddMaterial("图纸*剑", 1, 2, "图纸");
  Reload();
  dice->shares = {0, 0, 1, 0};
  EXPECT_EQ(Chest("材料宝箱", 3), "矿:2");
  dice->shares = {0, 0};
  EXPECT_EQ(Chest("图纸宝箱", 2), "图纸*剑:2|图纸碎片:3");
  GameData::main->listEquipmentInvented = {"剑"};
  dice->shares = {0, 0};
  // In a chest a known blueprint is worth one fragment, not two as in a box, so the total stays at
  // five.
  EXPECT_EQ(Chest("图纸宝箱", 2), "图纸碎片:5");
  EXPECT_EQ(Chest("图纸宝箱", 0), "");
}

}  // namespace
