// The ids of resources, buildings, stages and slots that the rules name.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace Res {

// These ids are compared as text with what the tables hold, so a changed character here needs the
// same change there.
inline constexpr char kMoney[] = "金币";
inline constexpr char kTicket[] = "黑市券";
inline constexpr char kFame[] = "人气";
inline constexpr char kInspiration[] = "灵感";

inline constexpr char kMetal[] = "金属";
inline constexpr char kWood[] = "木材";
inline constexpr char kCloth[] = "布料";
inline constexpr char kLeather[] = "皮革";
inline constexpr char kHerb[] = "药材";
inline constexpr char kFood[] = "食物";
// The order is that of the weights in an equipment row: the first weight buys metal, the last
// food. The size also sets how many weights a row must have.
inline constexpr std::array<const char*, 6> kBaseMaterials{kMetal, kWood, kCloth, kLeather, kHerb, kFood};

inline constexpr char kCurseDust[] = "诅咒粉尘";
inline constexpr char kCursedBlood[] = "诅咒之血";
inline constexpr char kCursedRelic[] = "诅咒圣物";
inline constexpr char kHolyWater[] = "圣水";
inline constexpr char kRepentanceSlate[] = "忏悔石板";

inline constexpr char kSmallFameBox[] = "小人气箱";
inline constexpr char kMediumFameBox[] = "中人气箱";
inline constexpr char kSmallPoster[] = "小冒险祭海报";
inline constexpr char kMediumPoster[] = "中冒险祭海报";
inline constexpr char kLargePoster[] = "大冒险祭海报";
// The three ids above end in this after a character for the size, so it takes a substring test to
// find them, not an equality test.
inline constexpr char kPosterMark[] = "冒险祭海报";  // In the id of every poster.
inline constexpr char kSmallGoldBox[] = "小金币箱";
inline constexpr char kMediumGoldBox[] = "中金币箱";
inline constexpr char kLargeGoldBox[] = "大金币箱";
// Shared by the three gold boxes above; the fame boxes do not contain it.
inline constexpr char kGoldBoxMark[] = "金币箱";  // In the id of every gold box.
inline constexpr char kGoodBlueprintChest[] = "优秀图纸宝箱";
inline constexpr char kFineBlueprintChest[] = "精良图纸宝箱";
inline constexpr char kGoodEquipmentChest[] = "优秀装备宝箱";
inline constexpr char kFineEquipmentChest[] = "精良装备宝箱";
inline constexpr char kFineMaterialChest[] = "精良材料宝箱";
inline constexpr char kReviveTicket[] = "底力券";

// Replaced by the BlueprintOf id while an equipment row is read, so finished records do not list
// it.
inline constexpr char kBlueprint[] = "图纸";  // In a research cell: the item's own blueprint.
// The asterisk sets an item's blueprint apart from the plain id above and the fragment below,
// which begin with the same characters.
inline constexpr char kBlueprintPrefix[] = "图纸*";
inline constexpr char kBlueprintFragment[] = "图纸碎片";

// Compares contents, not pointers, as the string_view side makes the comparison one of text. A
// single production material that fails this test stops an item from being a batch item.
constexpr bool IsBaseMaterial(std::string_view id) {
  for (const char* material : kBaseMaterials) {
    if (id == material) return true;
  }
  return false;
}

// The bare prefix passes too, and EquipmentOfBlueprint then gives an empty id, just as it does for
// an id that is no blueprint.
constexpr bool IsBlueprint(std::string_view id) { return id.starts_with(kBlueprintPrefix); }

// "木剑" gives "图纸*木剑", and EquipmentOfBlueprint takes it back to "木剑".
inline std::string BlueprintOf(std::string_view equipmentId) {
  return std::string(kBlueprintPrefix).append(equipmentId);
}

// Empty for an id that is no blueprint.
inline std::string EquipmentOfBlueprint(std::string_view id) {
  // The view's size counts bytes, as substr does, and leaves out the closing zero that sizeof
  // would include.
  return IsBlueprint(id) ? std::string(id.substr(std::string_view(kBlueprintPrefix).size())) : std::string();
}

}  // namespace Res

// The categories of the materials table.
namespace ResType {

// Two of these have the same text as ids elsewhere, Res::kBlueprint and Slot::kConsumable, but
// here they stand for a category.
inline constexpr char kMaterial[] = "材料";
inline constexpr char kBlueprint[] = "图纸";
inline constexpr char kConsumable[] = "消耗品";

}  // namespace ResType

namespace Building {

// Some constants share a name with one in Res but not its text: kWood is "wood" here and "木材"
// there. Both are character arrays, so a mix-up compiles and simply matches nothing.
inline constexpr char kTheatre[] = "juyuan";
inline constexpr char kInn[] = "lvdian";
inline constexpr char kWorkshop[] = "workshop";
inline constexpr char kMine[] = "mine";
inline constexpr char kWood[] = "wood";
inline constexpr char kCloth[] = "cloth";
inline constexpr char kLeather[] = "leather";
inline constexpr char kHerb[] = "herb";
inline constexpr char kFood[] = "food";
inline constexpr char kWeapon[] = "weapon";
inline constexpr char kArmor[] = "armor";
inline constexpr char kJewelry[] = "jewelry";
inline constexpr char kGrocery[] = "grocery";
inline constexpr char kShop[] = "shop";
inline constexpr char kMerge[] = "merge";
inline constexpr char kWarehouse[] = "hub";

}  // namespace Building

namespace StageId {

inline constexpr int kLastMain = 59;
inline constexpr int kEndless = 9999;
// The text form of kEndless. They are separate literals, so change them together.
inline constexpr char kEndlessText[] = "9999";
// The special stages are numbered above kEndless, so being past kLastMain does not tell them from
// the endless one.
inline constexpr int kSpecial1 = 10001;
inline constexpr int kSpecial2 = 10002;
inline constexpr int kSpecial3 = 10003;

}  // namespace StageId

// The slot types of classes, which are the `equipmentType`s of equipment.
namespace Slot {

// Each id in this namespace has a row in the slot words of IdWords. One added here without such a
// row gets "" from SlotKey, and so no word for the player.
inline constexpr char kOneHandedSword[] = "单手剑";
inline constexpr char kTwoHandedSword[] = "双手剑";
inline constexpr char kDagger[] = "匕首";
inline constexpr char kLightBow[] = "轻型弓";
inline constexpr char kHeavyBow[] = "重型弓";
inline constexpr char kStaff[] = "法杖";
inline constexpr char kWand[] = "魔杖";
inline constexpr char kHarp[] = "竖琴";
inline constexpr char kShield[] = "盾牌";
inline constexpr char kOffHand[] = "副手";
inline constexpr char kPlateArmor[] = "板甲";
inline constexpr char kLeatherArmor[] = "皮衣";
inline constexpr char kClothArmor[] = "布衣";
inline constexpr char kHelmet[] = "头盔";
inline constexpr char kLeatherCap[] = "皮帽";
inline constexpr char kClothCap[] = "布帽";
inline constexpr char kPhysicalJewelry[] = "物理首饰";
inline constexpr char kMagicJewelry[] = "魔法首饰";
inline constexpr char kHealingJewelry[] = "治疗首饰";
inline constexpr char kDefenceJewelry[] = "防御首饰";
inline constexpr char kConsumable[] = "消耗品";

}  // namespace Slot
