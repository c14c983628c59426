// Resolves the blows between the party and a monster. Deaths are judged by the caller afterwards.
#pragma once

#include "combat/monster.h"
#include "combat/team.h"
#include "platform/color.h"

enum class DamageType {
  physical,
  magic,
  pure,  // Traps, hunger and damage over time: only invincibility stops it.
};

namespace Fight {

// Every hero who can act strikes; then the monster strikes back, fallen or not, unless it is ranged or stunned.
void DoFight(Team& team, Monster& monster);

void DoFight(Monster& monster, Team& team, bool fromrange);

// One blow of `a` on `b`: the hit roll, the on-hit words, the damage.
void NormalAttack(BattleObject& a, BattleObject& b, bool sneak, bool range);

// The hit roll of `a` against `b`.
bool Acc(const BattleObject& a, const BattleObject& b);

// Casts the skill (`monster` is null for one without a target) and shows its banner.
void CastSkill(Hero& hero, Skill& skill, Monster* monster);

// `a` hits `b` with the base value `dd` and the factor `rr`. Only pure damage may come from nobody.
void Damage(const BattleObject* a, BattleObject& b, int dd, Color color, bool isSkill, DamageType damageType, float rr,
            bool sneak, bool range);

// `a` is the healer, or null. With `isHuifu` the receiver's bonus to healing does not apply.
void Heal(const BattleObject* a, BattleObject& b, int value, Color color, bool isSkill, bool isHuifu);

// The plain cases of the two above, which nobody deals or casts.
void Hurt(BattleObject& b, int amount);
void Mend(BattleObject& b, int value);

void ShowMiss(const BattleObject& target);

}  // namespace Fight
