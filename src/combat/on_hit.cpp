/*
 * Applies an attacker's on-hit words to a blow. ApplyOnHitWords first breaks the target's shell
 * unless `sneak` is set, then walks kOnHitWords and calls the handler of each word that the
 * attacker has at level 1 or more. A handler gets both sides, the party and the word's level in a
 * Hit. Several ask ByMonster, as their effect depends on which side strikes.
 */
#include "combat/on_hit.h"

#include <algorithm>
#include <array>

#include "combat/fight.h"
#include "combat/word.h"
#include "economy/chance.h"
#include "tables/numbers.h"
#include "tables/util.h"

namespace Fight {
namespace {

struct Hit {
  BattleObject& attacker;
  BattleObject& target;
  Team& party;
  int level;  // The attacker's total of the word; at least 1.

  bool ByMonster() const { return attacker.IsMonster(); }
  float Levels() const { return static_cast<float>(level); }
  void Inflict(std::string_view word, int turns) const { target.AddBuff(Buff::Of(word, level, turns)); }

  // The party has no attacks of its own to weaken, so such a word lands on each hero.
  void Weaken(std::string_view word, int turns) const {
    // A hero's blow weakens its target alone.
    if (!ByMonster()) return Inflict(word, turns);
    for (const auto& hero : party.listHeros) hero->AddBuff(Buff::Of(word, level, turns));
  }
};

void HealOnHit(const Hit& hit) {
  if (hit.ByMonster()) return Mend(hit.attacker, hit.level);
  const float percent = static_cast<float>(hit.party.GetHpMax()) / 100;
  // A party maximum of 200 gives a factor of 2, so level 3 heals 6. Below a maximum of 100 the
  // factor would shrink the heal, hence the floor at the word's own level.
  Mend(hit.party, std::max(hit.level, Saturating::Scale(hit.level, percent)));
}

void ManaOnHit(const Hit& hit) {
  // The chance is 25% at level 1 and 5 points more for each further level.
  if (Util::RandomRate(0.05f * hit.Levels() + 0.2f)) hit.attacker.ChangeMp(1);
}

void WildFrenzy(const Hit& hit) {
  if (hit.attacker.IsHero() && Util::RandomRate(0.1f * hit.Levels() + 0.15f)) hit.party.ChangeSan(2);
}

void AbnormalBlow(const Hit& hit) {
  constexpr std::array<const char*, 3> kAilments{Word::kPoison, Word::kBurning, Word::kBleeding};
  // Lasts 3 turns, against 5 for the words that inflict one fixed ailment.
  hit.Inflict(Chance::Pick(kAilments), 3);
}

void FreezingBlow(const Hit& hit) {
  hit.Inflict(Word::kClumsy, 2);
  // Clumsiness stays on the target, while inaccuracy goes through Weaken to reach the heroes, who
  // do the attacking.
  hit.Weaken(Word::kInaccuracy, 2);
}

void StunningBlow(const Hit& hit) {
  // The chance is 3% a level, held at 50% from level 17 on.
  if (!Util::RandomRate(std::min(0.5f, 0.03f * hit.Levels()))) return;
  if (hit.ByMonster()) {
    // The stun goes to one hero drawn at random, whatever the blow's target was.
    Chance::Pick(hit.party.listHeros)->AddBuff(Buff::Of(Word::kStun, 1, 2));
  } else if (hit.target.IsMonster() && !hit.target.HasWord(Word::kStunResist)) {
    // The IsMonster test above is what makes this cast valid. A ranged monster gets one turn more.
    hit.target.AddBuff(Buff::Of(Word::kStun, 1, static_cast<const Monster&>(hit.target).IsRanged() ? 3 : 2));
  }
}

void DarkeningBlow(const Hit& hit) {
  if (hit.ByMonster()) hit.party.ChangeLight(-hit.Levels());
}

void ProfaningBlow(const Hit& hit) {
  if (hit.ByMonster()) hit.party.ChangeSan(-hit.Levels());
}

void ManaBurningBlow(const Hit& hit) {
  if (!hit.ByMonster()) return;
  for (const auto& hero : hit.party.listHeros) {
    // A hero with a mana maximum of 100 loses 5 per level. The floor of 1 makes the word bite even
    // when the maximum is tiny.
    hero->ChangeMp(-std::max(1, Saturating::Scale(hit.level, static_cast<float>(hero->GetMpMax()) * 0.05f)));
  }
}

struct OnHitWord {
  const char* word;
  void (*apply)(const Hit&);
};

// In the order in which they act.
constexpr OnHitWord kOnHitWords[] = {
    {Word::kHealOnHit, HealOnHit},
    {Word::kManaOnHit, ManaOnHit},
    {Word::kWildFrenzy, WildFrenzy},
    {Word::kBleedingBlow, [](const Hit& hit) { hit.Inflict(Word::kBleeding, 5); }},
    {Word::kBurningBlow, [](const Hit& hit) { hit.Inflict(Word::kBurning, 5); }},
    {Word::kPoisonBlow, [](const Hit& hit) { hit.Inflict(Word::kPoison, 5); }},
    {Word::kAbnormalBlow, AbnormalBlow},
    {Word::kFreezingBlow, FreezingBlow},
    {Word::kStunningBlow, StunningBlow},
    {Word::kDarkeningBlow, DarkeningBlow},
    {Word::kProfaningBlow, ProfaningBlow},
    {Word::kManaBurningBlow, ManaBurningBlow},
    {Word::kArmourBreakingBlow,
     [](const Hit& hit) { hit.target.AddBuff(Buff::Of(Word::kDefpDown, 2 * hit.level, 5)); }},
    {Word::kMagicBreakingBlow, [](const Hit& hit) { hit.target.AddBuff(Buff::Of(Word::kDefmDown, 2 * hit.level, 5)); }},
    {Word::kCursingBlow, [](const Hit& hit) { hit.Weaken(Word::kAtkpDown, 4); }},
    {Word::kMagicSealingBlow, [](const Hit& hit) { hit.Weaken(Word::kAtkmDown, 4); }},
};

// Only a shell that is a buff breaks: a permanent one goes on cancelling damage.
void BreakShell(BattleObject& target) {
  if (!target.HasWord(Word::kFragileShell)) return;
  // Matches by prefix, so a level written after the word does not hide the buff.
  std::erase_if(target.listBuffs, [](const Buff& buff) { return buff.wordId.starts_with(Word::kFragileShell); });
}

}  // namespace

void ApplyOnHitWords(BattleObject& attacker, BattleObject& target, bool sneak) {
  if (!sneak) BreakShell(target);
  for (const auto& [word, apply] : kOnHitWords) {
    // The level is read just before each handler runs, so changes made by earlier ones count.
    // Team::main must be set whenever a word applies.
    if (const int level = attacker.GetTotalWordLevel(word); level >= 1) apply({attacker, target, *Team::main, level});
  }
}

}  // namespace Fight
