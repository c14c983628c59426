#include "economy/curse_equipment.h"

#include "economy/chance.h"
#include "economy/game_data.h"
#include "platform/log.h"
#include "tables/ids.h"
#include "tables/numbers.h"
#include "tables/util.h"

namespace GameHelper {
namespace {

// Guards against every ailment at once, so it comes at half the level.
constexpr char kAbnormalResist[] = "异常抵抗";

constexpr std::string_view kEnhancementWords[] = {
    "流血攻击",  // Bleeding blow.
    "毒击",      // Poison blow.
    "燃烧攻击",  // Burning blow.
    "暴击",      // Crit.
    "命中",      // Accuracy.
    "物攻提高",  // Physical attack up.
    "魔攻提高",  // Magic attack up.
    "攻击回蓝",  // Mana on hit.
    "攻击回血",  // Heal on hit.
    "眩晕攻击",  // Stunning blow.
    "诅咒攻击",  // Cursing blow.
    "冰结攻击",  // Freezing blow.
    "连击",      // Combo.
    "封魔攻击",  // Magic sealing blow.
    "破甲攻击",  // Armour breaking blow.
    "侵魔攻击",  // Magic breaking blow.
    "流血抵抗",  // Bleeding resist.
    "中毒抵抗",  // Poison resist.
    "燃烧抵抗",  // Burning resist.
    kAbnormalResist,
    "闪避",      // Dodge.
    "恢复",      // Recovery.
    "物防提高",  // Physical defence up.
    "魔防提高",  // Magic defence up.
    "受疗提高",  // Received healing up.
    "黑暗抵抗",  // Darkness resist.
    "压力抵抗",  // Stress resist.
    "饥饿抵抗",  // Hunger resist.
    "提神",      // Refreshed.
    "偷袭",      // Sneak attack.
    "警惕",      // Vigilance.
    "坚硬",      // Hardness.
    "抗魔",      // Magic resist.
    "治疗提高",  // Healing up.
    "探索回蓝",  // Exploring mana.
    "探索回血",  // Exploring heal.
    "回蓝",      // Mana regeneration.
    "魔光",      // Magic light.
    "宁神香",    // Calming incense.
    "野外生存",  // Survival.
};

}  // namespace

DictInt GetCurseEquipUnlockRes(const std::string& /*eid*/) { return {{Res::kCurseDust, 20}}; }

DictInt GetCurseEquipUpgradeRes(const std::string& /*eid*/, int currentLevel) {
  const std::int64_t level = currentLevel;
  return {
      {Res::kMoney, Saturating::ToInt(10000 * level + 50000)},
      {Res::kCurseDust, Saturating::ToInt(3 * level + 1)},
      {Res::kCursedBlood, level > 13 ? Saturating::ToInt(2 * level - 25) : 0},
      {Res::kCursedRelic, level >= 29 ? currentLevel - 27 : 0},
      {Res::kHolyWater, level > 10 ? currentLevel / 10 + 1 : 0},
  };
}

DictInt GetCurseEquipDowngradeRes(const std::string& /*eid*/, int currentLevel) {
  return {{Res::kRepentanceSlate, currentLevel / 10 + 1}};
}

int GetCurseEquipRepairTime(int brokenLevel) { return Saturating::Multiply(3600, brokenLevel); }

void UnlockCurseEquip(const std::string& eid) {
  if (GameData::dictCurseEquip.contains(eid)) {
    Log::Error("{}alreadyUnlock", eid);
    return;
  }
  GameData::dictCurseEquip[eid] = std::make_shared<CurseEquip>(CurseEquip{.id = eid});
}

std::string GetRandomCurseBuff(int level, const std::string& eType) {
  const int tier = level < 10 ? 1 : level < 20 ? 2 : 3;
  int wordLevel = Chance::Between(tier, tier + 1);
  if (eType == Slot::kTwoHandedSword || eType == Slot::kStaff) wordLevel *= 2;
  const std::string_view word = Chance::Pick(kEnhancementWords);
  if (word == kAbnormalResist) wordLevel = (wordLevel + 1) / 2;
  return Util::WithLevel(word, wordLevel);
}

}  // namespace GameHelper
