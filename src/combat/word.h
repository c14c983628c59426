// The words (affixes) that the rules know by name.
#pragma once

namespace Word {

// Stats.
inline constexpr char kAtkpUp[] = "物攻提高";
// These texts are keys, not captions: WordFilter compares them exactly with a word id stripped of
// its level. Up and down levels are set off against each other, so up 3 and down 5 make a net
// level of -2, which costs an attack 6 points.
inline constexpr char kAtkpDown[] = "物攻下降";
inline constexpr char kAtkmUp[] = "魔攻提高";
inline constexpr char kAtkmDown[] = "魔攻下降";
inline constexpr char kDefpUp[] = "物防提高";
// The percentage part of this loss ends at level -15. Example: a defence of 1000 at net level -20
// loses 300.
inline constexpr char kDefpDown[] = "物防下降";
inline constexpr char kDefmUp[] = "魔防提高";
// Has no such end: a magic defence of 1000 at net level -20 loses 400.
inline constexpr char kDefmDown[] = "魔防下降";
// Nothing ties these to the texts above, so a new spelling there has to be repeated here.
inline constexpr const char* kStatPrefixes[] = {"物攻", "魔攻", "物防", "魔防"};  // How the eight above begin.

// Hitting and missing.
inline constexpr char kAccuracy[] = "命中";
inline constexpr char kInaccuracy[] = "失准";
inline constexpr char kDodge[] = "闪避";
inline constexpr char kClumsy[] = "笨拙";
inline constexpr char kCombo[] = "连击";
inline constexpr char kRevenge[] = "复仇";
inline constexpr char kStun[] = "昏迷";
// Begins with the whole text of kStun, so a test by prefix would take it for a stun. WordFilter
// compares the full base id and keeps the two apart.
inline constexpr char kStunResist[] = "昏迷抵抗";

// What a blow does besides damage.
inline constexpr char kHealOnHit[] = "攻击回血";
inline constexpr char kManaOnHit[] = "攻击回蓝";
inline constexpr char kWildFrenzy[] = "野性狂暴";
// Begins like kBleeding but is a word of its own; levels of one do not count for the other.
inline constexpr char kBleedingBlow[] = "流血攻击";
inline constexpr char kBurningBlow[] = "燃烧攻击";
inline constexpr char kPoisonBlow[] = "毒击";
inline constexpr char kAbnormalBlow[] = "异常攻击";
inline constexpr char kFreezingBlow[] = "冰结攻击";
inline constexpr char kStunningBlow[] = "眩晕攻击";
inline constexpr char kDarkeningBlow[] = "黑暗攻击";
inline constexpr char kProfaningBlow[] = "亵渎攻击";
inline constexpr char kManaBurningBlow[] = "燃魔攻击";
inline constexpr char kArmourBreakingBlow[] = "破甲攻击";
inline constexpr char kMagicBreakingBlow[] = "侵魔攻击";
inline constexpr char kCursingBlow[] = "诅咒攻击";
inline constexpr char kMagicSealingBlow[] = "封魔攻击";

// Critical hits.
inline constexpr char kCrit[] = "暴击";
// Ends in the text of kCrit, yet a total for kCrit does not include it, nor the two that follow.
inline constexpr char kPhysicalCrit[] = "物理暴击";
inline constexpr char kMagicCrit[] = "魔法暴击";
inline constexpr char kHealingCrit[] = "治疗暴击";
inline constexpr char kNightOwl[] = "夜猫子";
inline constexpr char kSunKnight[] = "太阳骑士";

// Protection.
inline constexpr char kInvincible[] = "无敌";
inline constexpr char kHardness[] = "坚硬";
inline constexpr char kMagicResist[] = "抗魔";
inline constexpr char kShieldBlock[] = "盾牌格挡";
inline constexpr char kDamageReduction[] = "减伤";
inline constexpr char kLastStand[] = "血战到底";
inline constexpr char kPhysicalImmunity[] = "物免";
inline constexpr char kMagicImmunity[] = "魔免";
inline constexpr char kFragileShell[] = "易碎外壳";
inline constexpr char kUnyielding[] = "不屈";

// Damage over time.
inline constexpr char kBleeding[] = "流血";
inline constexpr char kPoison[] = "中毒";
inline constexpr char kBurning[] = "燃烧";
// This and the next two are the text of the damage word plus the same ending, so they too share a
// prefix with what they resist.
inline constexpr char kBleedingResist[] = "流血抵抗";
inline constexpr char kPoisonResist[] = "中毒抵抗";
inline constexpr char kBurningResist[] = "燃烧抵抗";
inline constexpr char kAbnormalResist[] = "异常抵抗";

// Healing and mana.
inline constexpr char kHealingUp[] = "治疗提高";
inline constexpr char kReceivedHealingUp[] = "受疗提高";
// Ends in 降低, whereas the stat words end in 下降, so no single ending finds all the lowering words.
inline constexpr char kReceivedHealingDown[] = "受疗降低";
inline constexpr char kHealingAura[] = "回血光环";
inline constexpr char kRecovery[] = "恢复";
inline constexpr char kRegeneration[] = "再生";
// Also the ending of kManaOnHit and kExploringMana; searching for it inside an id would find all
// three.
inline constexpr char kManaRegeneration[] = "回蓝";
inline constexpr char kTeaching[] = "教谕";

// Supplies.
inline constexpr char kHungerResist[] = "饥饿抵抗";
// Read by Team::ChangeLight, for losses only. The levels of party and heroes add up: 1 and 1 make
// 2, and a loss of 10 becomes 5.25.
inline constexpr char kDarknessResist[] = "黑暗抵抗";
// Read by Team::ChangeSan, with the same formula as for light.
inline constexpr char kStressResist[] = "压力抵抗";
inline constexpr char kCalmingIncense[] = "宁神香";
inline constexpr char kRefreshed[] = "提神";
inline constexpr char kProfaningAura[] = "亵渎光环";
inline constexpr char kSurvival[] = "野外生存";
inline constexpr char kMagicLight[] = "魔光";
inline constexpr char kWellFed[] = "酒足饭饱";
inline constexpr char kMiser[] = "铁公鸡";

// Exploring, ambushes and what happens when a monster comes into sight.
inline constexpr char kExploringHeal[] = "探索回血";
inline constexpr char kExploringMana[] = "探索回蓝";
inline constexpr char kSneakAttack[] = "偷袭";
inline constexpr char kVigilance[] = "警惕";
inline constexpr char kDisguise[] = "伪装";
inline constexpr char kExplosive[] = "易爆炸";
inline constexpr char kExplosionCountdown[] = "爆炸计时";
inline constexpr char kMagicShield[] = "魔法护盾";
inline constexpr char kGrowingFrenzy[] = "狂暴强化";

// The party's fall.
inline constexpr char kRighteousDefender[] = "正义防卫者";
inline constexpr char kExhaustedWill[] = "意志衰竭";
inline constexpr char kNearDeath[] = "濒死";

}  // namespace Word
