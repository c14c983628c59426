// The skills that have an effect, by their names in the skills table.
#pragma once

namespace SkillId {

// Strikes.
inline constexpr char kHeavyCleave[] = "重劈";
// Shares its effect with kHeavyCleave. Like the others it is written without a level, because the
// lookup strips the level and then compares whole names.
inline constexpr char kThrowWeapon[] = "投掷武器";
inline constexpr char kSnipe[] = "狙击";
inline constexpr char kPoisonArrow[] = "毒箭";
// Also used as a prefix: kFlameBurst clears the cooldown of each skill of the caster whose id
// starts with this text.
inline constexpr char kFireball[] = "火球术";
// Does not begin with the text of kFireball, so kFlameBurst leaves its cooldown alone.
inline constexpr char kFireballScroll[] = "火球卷轴";
inline constexpr char kFrostBolt[] = "寒冰箭";
inline constexpr char kJudgement[] = "审判";
// This and kHolyStorm hit every shown monster, so unlike the strikes above they need no target.
inline constexpr char kFlameStorm[] = "烈焰风暴";
inline constexpr char kHolyStorm[] = "神圣风暴";

// Heals.
inline constexpr char kHeal[] = "治疗术";
inline constexpr char kSwiftHeal[] = "迅捷治疗";
inline constexpr char kFirstAid[] = "急救";
inline constexpr char kHymn[] = "圣歌";
inline constexpr char kHealingPotion[] = "治疗药";

// Buffs on the caster.
inline constexpr char kGlowPowder[] = "荧光粉";
inline constexpr char kMight[] = "强力";
inline constexpr char kStrengthPotion[] = "力量药";
inline constexpr char kImpulse[] = "冲动";
inline constexpr char kFlameBurst[] = "烈焰爆发";
inline constexpr char kAbsoluteJustice[] = "绝对正义";
inline constexpr char kUselessPotion[] = "无用药水";

// Buffs on every hero.
inline constexpr char kInnervate[] = "激活";
inline constexpr char kBlessingOfWisdom[] = "智慧祝福";
inline constexpr char kMagicAffinity[] = "魔法亲和";
inline constexpr char kRousingSong[] = "热血之歌";
inline constexpr char kStimulant[] = "兴奋剂";
inline constexpr char kRoyalBlessing[] = "王者祝福";

// Buffs on the party.
inline constexpr char kRenew[] = "恢复术";
inline constexpr char kMendingPotion[] = "愈合药";
inline constexpr char kWardingPotion[] = "魔防药剂";
inline constexpr char kFortify[] = "强化防御";
inline constexpr char kAllResistPotion[] = "全抗药剂";
inline constexpr char kPoisonResistPotion[] = "抗毒药剂";
inline constexpr char kFireResistPotion[] = "抗火药剂";
inline constexpr char kMagicImmunityPotion[] = "魔免药剂";
inline constexpr char kPerfume[] = "呱叽香水";
inline constexpr char kShieldBlock[] = "盾牌格挡";
inline constexpr char kFrostShield[] = "寒冰护盾";
inline constexpr char kPrimalDefence[] = "原始防御";
inline constexpr char kInvincibility[] = "无敌";
inline constexpr char kBandage[] = "止血绷带";
// The text of kBandage begins with this one, so only a comparison of whole names tells them apart.
inline constexpr char kStaunch[] = "止血";
inline constexpr char kDetoxify[] = "解毒";
// Begins with the text of kDetoxify. The two have the same effect and differ in their sound.
inline constexpr char kAntidote[] = "解毒药";
inline constexpr char kTreatBurns[] = "烫伤治疗";

// Debuffs on monsters.
inline constexpr char kRend[] = "割裂";
inline constexpr char kIgnite[] = "点燃";
inline constexpr char kPoison[] = "毒药";
inline constexpr char kThrowLime[] = "撒石灰";
inline constexpr char kMark[] = "标记";
// This and the two poisons below share one effect of fixed strength.
inline constexpr char kMortalWound[] = "致死";
inline constexpr char kWoundPoison[] = "禁疗之毒";
inline constexpr char kCorruptingPoison[] = "腐化之毒";
inline constexpr char kStun[] = "击晕";
// Takes no target, unlike the other debuffs in this group, as it acts on every shown monster.
inline constexpr char kDauntingRoar[] = "挫败咆哮";

// Supplies.
inline constexpr char kEat[] = "吃";
// From here to kSpicyHotPot the foods give fixed amounts, where kEat gives more at higher levels.
inline constexpr char kHardBread[] = "硬面包";
inline constexpr char kRyeBread[] = "黑麦面包";
inline constexpr char kFlatbread[] = "烧饼";
inline constexpr char kChivePancake[] = "韭菜鸡蛋饼";
inline constexpr char kMeatPie[] = "肉饼";
inline constexpr char kEggPancake[] = "鸡蛋灌饼";
inline constexpr char kSweetAndSourPork[] = "糖醋里脊";
inline constexpr char kShreddedPork[] = "京酱肉丝";
inline constexpr char kDumplings[] = "烧麦";
inline constexpr char kSpicyHotPot[] = "麻辣香锅";
inline constexpr char kRefreshingPotion[] = "提神药水";
inline constexpr char kSedative[] = "镇静剂";
inline constexpr char kUnwind[] = "减压";
inline constexpr char kRadiance[] = "光辉";
inline constexpr char kTorch[] = "火把";
inline constexpr char kAwaken[] = "唤醒";
inline constexpr char kManaPotion[] = "魔力药";
inline constexpr char kRestoreMana[] = "加蓝";
inline constexpr char kSongOfHarmony[] = "和谐之歌";

// Exploring.
inline constexpr char kDetectMonsters[] = "侦测怪物";
inline constexpr char kDetectTraps[] = "侦测陷阱";
inline constexpr char kRevealingDust[] = "显影之尘";
inline constexpr char kTownScroll[] = "回城";
// Has two uses: it names the effect, and Skill::IsGrantedByTent looks for it inside the item id. A
// change here must suit both the skill's name and the item's id.
inline constexpr char kTent[] = "帐篷";

}  // namespace SkillId
