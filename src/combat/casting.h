// One cast of a skill, and the steps from which the table of skill effects is composed.
#pragma once

#include <string_view>

#include "combat/fight.h"

struct Casting {
  Hero& hero;
  Team& party;
  Monster* target;  // Null for a skill without one.
  int level;

  // The formulas of the skill's record at that level. `float1` is the factor of every strike and healing spell.
  int int1;
  int int2;
  float float1;

  int BestAttack() const;

  // On the target.
  const Casting& Strike(int attack, DamageType type) const;
  const Casting& OnTarget(std::string_view word, int wordLevel, int turns) const;
  void Cover(const char* spriteId) const;
  void Shake() const;

  // A magic blow on every shown monster.
  void Storm(int attack) const;

  const Casting& OnCaster(std::string_view word, int wordLevel, int turns) const;
  const Casting& OnEachHero(std::string_view word, int wordLevel, int turns) const;
  const Casting& OnParty(std::string_view word, int wordLevel, int turns) const;
  const Casting& OnShownMonsters(std::string_view word, int wordLevel, int turns) const;

  void HealParty(int attack) const;
  const Casting& Feed(int food) const;
  void Calm(int sanity) const;
  void Brighten(int light) const;
};
