/*
 * Turns enumeration values and slot ids into lang keys through constant arrays. Store types and
 * skill targets index their arrays through At, while slots are searched by their text. Both ways
 * give an empty view when nothing matches. The views refer to string literals, so callers may keep
 * them.
 */
#include "tables/id_words.h"

#include <algorithm>

#include "tables/ids.h"

namespace IdWords {
namespace {

using EquipmentHelper::StoreType;

// By store type.
constexpr std::string_view kCategoryKeys[] = {"weapon_s", "armor_s", "jewellery_s", "grocery_s"};

// Searched by text, so the order does not matter to SlotKey, but SlotWords hands the array out in
// this order.
constexpr SlotWord kSlotWords[] = {
    {Slot::kOneHandedSword, "slot_danshoujian"},
    {Slot::kTwoHandedSword, "slot_shuangshoujian"},
    {Slot::kDagger, "slot_bishou"},
    {Slot::kLightBow, "slot_qingxinggong"},
    {Slot::kHeavyBow, "slot_zhongxinggong"},
    {Slot::kWand, "slot_mozhang"},
    {Slot::kStaff, "slot_fazhang"},
    {Slot::kHarp, "slot_shuqin"},
    {Slot::kOffHand, "slot_fushou"},
    {Slot::kShield, "slot_dunpai"},
    {Slot::kHelmet, "slot_toukui"},
    {Slot::kLeatherCap, "slot_pimao"},
    {Slot::kClothCap, "slot_bumao"},
    {Slot::kPlateArmor, "slot_banjia"},
    {Slot::kLeatherArmor, "slot_piyi"},
    {Slot::kClothArmor, "slot_buyi"},
    {Slot::kPhysicalJewelry, "slot_wulishoushi"},
    {Slot::kMagicJewelry, "slot_mofashoushi"},
    {Slot::kDefenceJewelry, "slot_fangyushoushi"},
    {Slot::kHealingJewelry, "slot_zhiliaoshoushi"},
    {Slot::kConsumable, "slot_xiaohaopin"},
};

// By skill target.
constexpr std::string_view kTargetKeys[] = {"ui_target_none", "ui_target_melee", "ui_target_ranged"};

// N comes from the array itself, so the bound follows when a key is added. A negative value turns
// into a huge index and fails the same check. The keys must stand in the order of the
// enumeration's values.
template <std::size_t N>
std::string_view At(const std::string_view (&keys)[N], auto value) {
  const auto index = static_cast<std::size_t>(value);
  return index < N ? keys[index] : "";
}

}  // namespace

std::span<const SlotWord> SlotWords() { return kSlotWords; }

std::string_view CategoryKey(StoreType st) { return At(kCategoryKeys, st); }

std::string_view SlotKey(std::string_view slot) {
  const SlotWord* found = std::ranges::find(kSlotWords, slot, &SlotWord::slot);
  return found == std::end(kSlotWords) ? "" : found->key;
}

std::string_view TargetKey(SkillHelper::SkillTarget target) { return At(kTargetKeys, target); }

}  // namespace IdWords
