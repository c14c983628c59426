// The formulas of damage and healing.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "combat/battle_host.h"
#include "combat/fight.h"
#include "combat/word.h"
#include "tables/numbers.h"
#include "tables/util.h"

namespace Fight {
namespace {

using MajorHelper::MajorType;

// All that tells a physical blow from a magic one.
struct School {
  // Points to a virtual method, so the call still reaches the unit's own override.
  int (BattleObject::*defence)() const;
  const char* resistance;
  const char* crit;
  const char* immunity;
  bool blockedByShield;
  // The floor of a blow after reductions: a physical one still does 1, a magic one may do 0.
  // Immunity comes later and beats it.
  int leastDamage;
};

constexpr School kPhysical{
    &BattleObject::GetDefp, Word::kHardness, Word::kPhysicalCrit, Word::kPhysicalImmunity, true, 1};
constexpr School kMagic{&BattleObject::GetDefm, Word::kMagicResist, Word::kMagicCrit, Word::kMagicImmunity, false, 0};

// The unit's total of a word as a factor's operand; never below 0.
float Levels(const BattleObject& unit, std::string_view word) {
  return static_cast<float>(std::max(0, unit.GetTotalWordLevel(word)));
}

bool IsHeroOf(const BattleObject& unit, MajorType role) {
  return unit.IsHero() && static_cast<const Hero&>(unit).Is(role);
}

// Night owls thrive in the dark and sun knights in the light.
bool IsFavouredByLight(const BattleObject& unit) {
  // From 30 to 70 inclusive the light favours nobody.
  const float light = Team::main->light;
  return (light < 30 && unit.HasWord(Word::kNightOwl)) || (light > 70 && unit.HasWord(Word::kSunKnight));
}

float CritChance(const BattleObject& unit, float base, std::string_view schoolWord) {
  // With a base of 0.1, 3 levels of the general word and 2 of the school's, the chance is 0.2.
  return base + 0.02f * Levels(unit, Word::kCrit) + 0.02f * Levels(unit, schoolWord);
}

bool RollCrit(const BattleObject& a, const School& school) {
  // A favoured attacker always crits. Otherwise heroes start from 0.1 and monsters from 0.
  const float chance = IsFavouredByLight(a) ? 1 : CritChance(a, a.IsMonster() ? 0 : 0.1f, school.crit);
  if (!Util::RandomRate(chance)) return false;
  Team::main->ChangeSan(1);
  return true;
}

// The share of a blow of this strength that gets through to `b`.
float Penetration(const BattleObject& b, int strength, const School& school) {
  const float half = 0.5f * static_cast<float>(strength);
  // Strength 100 against defence 50 gets half through, 50 / (50 + 50). Strength 0 is handled
  // apart, as with no defence it would divide 0 by 0.
  float share = strength == 0 ? 0 : half / (half + static_cast<float>((b.*school.defence)()));
  // Each level takes off 5%, up to 12 levels, so at least 0.4 of the share is left.
  share *= 1 - 0.05f * std::min(12.0f, Levels(b, school.resistance));
  return IsFavouredByLight(b) ? 0.5f * share : share;
}

// The flat shield comes off before the percentages: 58 with shield level 2 becomes 50, two levels
// of damage reduction make it 40, and a last stand below 40% of hit points makes it 32. The shield
// can push the result below 0; BlowDamage lifts it again.
int AfterReductions(const BattleObject& b, int damage, const School& school) {
  if (school.blockedByShield) damage = Saturating::Subtract(damage, 4 * b.GetWordLevel(Word::kShieldBlock));
  if (const float levels = Levels(b, Word::kDamageReduction); levels >= 1) {
    damage = Saturating::Scale(damage, std::max(0.0f, 1 - 0.1f * levels));
  }
  if (b.HasWord(Word::kLastStand) && static_cast<float>(b.hp) / static_cast<float>(b.GetHpMax()) < 0.4f) {
    damage = Saturating::Scale(damage, 0.8f);
  }
  return damage;
}

// Has to run last, so that an immunity's 0 is not raised to the least damage. Unyielding then caps
// a single blow: with a maximum of 200, at 48 for a total of 1 and at 30 for more.
int AfterImmunityAndCap(const BattleObject& b, int damage, const School& school) {
  if (b.GetWordLevel(school.immunity) >= 1 || b.HasWord(Word::kFragileShell)) return 0;
  const int unyielding = b.GetTotalWordLevel(Word::kUnyielding);
  if (unyielding < 1) return damage;
  return std::min(damage, Saturating::Scale(b.GetHpMax(), unyielding == 1 ? 0.24f : 0.15f));
}

int BlowDamage(const BattleObject& a, const BattleObject& b, int strength, bool isSkill, float rr,
               const School& school) {
  // Plain attacks of healers and tanks do 0.3 of the damage; their skills are exempt.
  if (!isSkill && (IsHeroOf(a, MajorType::healer) || IsHeroOf(a, MajorType::tank))) rr *= 0.3f;
  float share = Penetration(b, strength, school);
  if (RollCrit(a, school)) share *= 2;
  // For a tank's plain attack of 100 against defence 50 the share is 0.5, doubled to 1 by a crit.
  // The 100 points pass the reductions, and `rr` of 0.3 makes them 30.
  const int reduced = AfterReductions(b, std::max(1, Saturating::Scale(strength, share)), school);
  return AfterImmunityAndCap(b, std::max(school.leastDamage, Saturating::Scale(reduced, rr)), school);
}

float HealerFactor(const BattleObject& a, bool isSkill) {
  float factor = 1 + 0.1f * Levels(a, Word::kHealingUp);
  if (Util::RandomRate(CritChance(a, 0.1f, Word::kHealingCrit))) factor *= 1.5f;
  // Three levels of healing-up and a crit give 1.3 * 1.5 = 1.95. A skill by a hero who is not a
  // healer keeps 0.3 of that, 0.585.
  return isSkill && a.IsHero() && !IsHeroOf(a, MajorType::healer) ? 0.3f * factor : factor;
}

}  // namespace

void Damage(const BattleObject* a, BattleObject& b, int dd, Color color, bool isSkill, DamageType damageType, float rr,
            bool sneak, bool range) {
  BattleHost& host = BattleHost::Current();
  // Comes before every roll, so a blow on an invincible unit costs no light and cannot crit.
  if (b.HasWord(Word::kInvincible)) return host.FlyText(b, Word::kInvincible, Colors::kYellow);

  // Widened first, because the absolute value of the lowest int does not fit an int. A negative
  // `dd` hurts as much as a positive one.
  const int strength = Saturating::ToInt(std::abs(static_cast<std::int64_t>(dd)));
  // A sneak attack doubles the blow and has a 30% chance to cost 15% of the maximum light.
  if (sneak) {
    rr *= 2;
    if (Util::RandomRate(0.3f)) Team::main->ChangeLight(-0.15f * Team::GetLightMax());
  }
  if (range) rr *= 0.75f;

  // A blow without an attacker counts as pure: defence, crits, reductions and immunities play no
  // part, and only invincibility stops it.
  const bool isPure = damageType == DamageType::pure || !a;
  const School& school = damageType == DamageType::physical ? kPhysical : kMagic;
  const int lost = isPure ? Saturating::Scale(strength, rr) : BlowDamage(*a, b, strength, isSkill, rr, school);
  b.ChangeHp(Saturating::Subtract(0, lost));
  host.FlyText(b, "-" + std::to_string(isPure ? strength : lost), color);
}

void Heal(const BattleObject* a, BattleObject& b, int value, Color color, bool isSkill, bool isHuifu) {
  float factor = a ? HealerFactor(*a, isSkill) : 1;
  // The bonus stops at 10 levels, which double the healing, while the malus below has no such
  // limit.
  if (!isHuifu) factor *= 1 + 0.1f * std::min(10.0f, Levels(b, Word::kReceivedHealingUp));
  factor *= 1 - 0.1f * Levels(b, Word::kReceivedHealingDown);
  // A value of 50 with 2 levels up and 5 down gives 50 * 1.2 * 0.5 = 30. Ten levels down bring the
  // factor to 0, and the healing is still 1.
  const int amount = std::max(1, Saturating::Scale(value, std::max(0.0f, factor)));
  b.ChangeHp(amount);
  BattleHost::Current().FlyText(b, "+" + std::to_string(amount), color);
}

void Hurt(BattleObject& b, int amount) {
  Damage(nullptr, b, amount, Colors::kRed, false, DamageType::pure, 1, false, false);
}

// Without a healer there is no crit or healing-up, but the words for received healing still count.
void Mend(BattleObject& b, int value) { Heal(nullptr, b, value, Colors::kGreen, false, false); }

}  // namespace Fight
