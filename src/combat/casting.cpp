/*
 * Turns the cast of a skill into calls on Fight, on buff lists, on the party's supplies and on the
 * host that shows effects. Steps that return the cast can be chained, and the void ones end a
 * chain. No step changes the cast itself. Strike, OnTarget, Cover and Shake dereference `target`,
 * so they are only for skills that have one.
 */
#include "combat/casting.h"

#include <algorithm>

#include "combat/battle_host.h"
#include "combat/stage.h"
#include "tables/numbers.h"

int Casting::BestAttack() const { return std::max(hero.GetAtkp(), hero.GetAtkm()); }

const Casting& Casting::Strike(int attack, DamageType type) const {
  const Color color = type == DamageType::physical ? Colors::kRed : Colors::kBlue;
  // Passed as a skill, so healers and tanks strike without the cut that their plain attacks take.
  Fight::Damage(&hero, *target, attack, color, true, type, float1, false, false);
  return *this;
}

const Casting& Casting::OnTarget(std::string_view word, int wordLevel, int turns) const {
  target->AddBuff(Buff::Of(word, wordLevel, turns));
  return *this;
}

void Casting::Cover(const char* spriteId) const { BattleHost::Current().CoverMonster(*target, spriteId); }

void Casting::Shake() const { BattleHost::Current().ShakeMonster(*target); }

void Casting::Storm(int attack) const {
  // Aims a copy at one monster after another, so a storm works for a skill whose own target is
  // null.
  Casting aimed = *this;
  for (const auto& monster : GameHelper::GetAllMonsterShown()) {
    aimed.target = monster.get();
    aimed.Strike(attack, DamageType::magic).Cover(EffectSprite::kExplosion);
  }
}

const Casting& Casting::OnCaster(std::string_view word, int wordLevel, int turns) const {
  hero.AddBuff(Buff::Of(word, wordLevel, turns));
  return *this;
}

const Casting& Casting::OnEachHero(std::string_view word, int wordLevel, int turns) const {
  // Each hero gets a buff of their own, while OnParty puts a single one on the party as a unit.
  for (const auto& member : party.listHeros) member->AddBuff(Buff::Of(word, wordLevel, turns));
  return *this;
}

const Casting& Casting::OnParty(std::string_view word, int wordLevel, int turns) const {
  party.AddBuff(Buff::Of(word, wordLevel, turns));
  return *this;
}

const Casting& Casting::OnShownMonsters(std::string_view word, int wordLevel, int turns) const {
  for (const auto& monster : GameHelper::GetAllMonsterShown()) monster->AddBuff(Buff::Of(word, wordLevel, turns));
  return *this;
}

void Casting::HealParty(int attack) const {
  // Fight::Heal takes no factor, so `float1` is applied first: an attack of 40 at 1.5 goes in as
  // 60. As it counts as a skill, a hero who is not a healer then heals at 0.3 of that.
  Fight::Heal(&hero, party, Saturating::Scale(attack, float1), Colors::kGreen, true, false);
}

const Casting& Casting::Feed(int food) const {
  party.ChangeFood(static_cast<float>(food));
  return *this;
}

void Casting::Calm(int sanity) const { party.ChangeSan(static_cast<float>(sanity)); }

void Casting::Brighten(int light) const { party.ChangeLight(static_cast<float>(light)); }
