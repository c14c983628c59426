/*
 * Turns an exchange of blows into hit rolls, word effects and damage. Both `DoFight` overloads
 * strike through `AttackWithCombo`, which calls `NormalAttack` once or twice; that asks `Acc`
 * first and deals damage only on a hit. Sounds, texts and animations go to the current
 * `BattleHost`.
 */
#include "combat/fight.h"

#include <algorithm>

#include "combat/battle_host.h"
#include "combat/on_hit.h"
#include "combat/word.h"
#include "tables/numbers.h"
#include "tables/sound_helper.h"
#include "tables/util.h"

namespace Fight {
namespace {

// Applied after all modifiers, so no amount of dodge or darkness pushes the chance lower.
constexpr float kLowestHitChance = 0.33f;
constexpr int kRevengeTurns = 15;

// What the word adds to a chance at one per cent a level.
float Percent(const BattleObject& unit, std::string_view word) {
  // A negative total counts as 0, so a word cannot turn into its opposite.
  return 0.01f * static_cast<float>(std::max(0, unit.GetTotalWordLevel(word)));
}

// The second blow is rolled whether or not the first one hit, and it does not lead to a third.
// Combo level 4 gives a 20 per cent chance.
void AttackWithCombo(BattleObject& a, BattleObject& b, bool range) {
  NormalAttack(a, b, false, range);
  const int combo = a.GetTotalWordLevel(Word::kCombo);
  if (combo > 0 && Util::RandomRate(0.05f * static_cast<float>(combo))) NormalAttack(a, b, false, range);
}

void TakeRevenge(BattleObject& missed) {
  bool raised = false;
  for (Buff& buff : missed.listBuffs) {
    if (!buff.wordId.starts_with(Word::kAtkpUp)) continue;
    // Replacing the buff in place restarts its turns and leaves the list's length alone during the
    // loop.
    buff = Buff::Of(Word::kAtkpUp, Saturating::Add(Util::LevelOf(buff.wordId), 1), kRevengeTurns);
    raised = true;
  }
  // Added after the loop, so the new buff is not raised at once.
  if (!raised) missed.AddBuff(Buff::Of(Word::kAtkpUp, 1, kRevengeTurns));
}

}  // namespace

void DoFight(Team& team, Monster& monster) {
  for (const auto& hero : team.listHeros) {
    if (hero->IsControlable()) AttackWithCombo(*hero, monster, false);
  }
  if (!monster.IsRanged() && monster.IsControlable()) DoFight(monster, team, false);
  SoundHelper::PlayAudio(Sound::kClash);
  BattleHost::Current().ShakeMonster(monster);
}

void DoFight(Monster& monster, Team& team, bool fromrange) {
  SoundHelper::PlayAudio(Sound::kClash);
  AttackWithCombo(monster, team, fromrange);
  BattleHost::Current().ShowMonsterAttack(monster);
}

// A level 20 hero starts at 0.92 - 0.03 = 0.89; at half light this drops by 0.05 to 0.84. Light
// matters to heroes only.
bool Acc(const BattleObject& a, const BattleObject& b) {
  float chance = 0.92f;
  if (a.IsHero()) chance -= 0.0015f * static_cast<float>(static_cast<const Hero&>(a).level);
  chance += Percent(a, Word::kAccuracy);
  chance -= Percent(a, Word::kInaccuracy);
  chance -= Percent(b, Word::kDodge);
  chance += Percent(b, Word::kClumsy);
  if (a.IsHero()) chance = chance - 0.1f + 0.1f * (Team::main->light / Team::GetLightMax());
  return Util::RandomRate(std::max(kLowestHitChance, chance));
}

void NormalAttack(BattleObject& a, BattleObject& b, bool sneak, bool range) {
  if (!Acc(a, b)) {
    ShowMiss(b);
    SoundHelper::PlayAudio(Sound::kMiss);
    if (b.HasWord(Word::kRevenge)) TakeRevenge(b);
    return;
  }
  // The words come before the attack values are read, so a change they make to these counts for
  // this very blow.
  ApplyOnHitWords(a, b, sneak);
  const int atkp = a.GetAtkp();
  const int atkm = a.GetAtkm();
  // One kind of damage is dealt, the higher; a tie is physical. With 3 physical and 8 magic, 8
  // magic lands; with both below 1, nothing does.
  if (atkp >= 1 && atkp >= atkm) {
    Damage(&a, b, atkp, Colors::kRed, false, DamageType::physical, 1, sneak, range);
  } else if (atkm >= 1) {
    Damage(&a, b, atkm, Colors::kBlue, false, DamageType::magic, 1, sneak, range);
  }
}

void CastSkill(Hero& hero, Skill& skill, Monster* monster) {
  Skill::Cast(hero, skill, monster);
  BattleHost::Current().ShowSkillBanner(skill.skillId);
}

void ShowMiss(const BattleObject& target) { BattleHost::Current().FlyText(target, "miss", Colors::kWhite); }

}  // namespace Fight
