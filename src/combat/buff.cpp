/*
 * Gives words their effect as turns pass. TickAll hands each word of a unit to Tick, which finds
 * the word's row in a table by its plain name and runs it with the unit, the current party and the
 * word's level. CountDown shortens the buffs and calls OnRemove for those that end. Tick and
 * OnRemove's blast dereference Team::main, so a party must exist.
 */
#include "combat/buff.h"

#include <algorithm>

#include "combat/battle_host.h"
#include "combat/fight.h"
#include "combat/stage.h"
#include "combat/word.h"
#include "economy/hiring.h"
#include "options/json.h"
#include "tables/numbers.h"
#include "tables/util.h"

namespace {

// What a ticking effect works with. It holds references and lives only for the call.
struct Turn {
  BattleObject& holder;
  Team& party;
  int level;

  float Levels() const { return static_cast<float>(level); }
};

void ProfaningAura(const Turn& turn) {
  if (turn.holder.IsMonster()) turn.party.ChangeSan(-turn.Levels());
}

void ManaRegeneration(const Turn& turn) {
  if (turn.holder.IsHero()) turn.holder.ChangeMp(turn.level);
}

// A point of mana for the hero whose mana is the least full.
void Teaching(const Turn& turn) {
  // Level 1 gives a chance of 0.2, and from level 9 on it is certain.
  if (!Util::RandomRate(0.1f * turn.Levels() + 0.1f)) return;
  Hero* pupil = nullptr;
  float lowest = 0;
  for (const auto& hero : turn.party.listHeros) {
    const int mpMax = hero->GetMpMax();
    // A hero without mana has no fullness, and the division below would be by zero.
    if (mpMax == 0) continue;
    const float fullness = static_cast<float>(hero->mp) / static_cast<float>(mpMax);
    // The first hero with mana is taken whatever `lowest` holds; on a tie the earlier one in the
    // list stays.
    if (pupil && fullness >= lowest) continue;
    pupil = hero.get();
    lowest = fullness;
  }
  if (pupil) pupil->ChangeMp(1);
}

void GrowingFrenzy(const Turn& turn) {
  constexpr int kMostAtOnce = 1000;  // A level from a damaged save must not stall the turn.
  // Words added here first tick in the next pass, because TickAll walks a list made before.
  for (int i = 0; i < std::min(turn.level, kMostAtOnce); ++i) {
    turn.holder.listAdditionWords.push_back(GameHelper::GetRandomBornBuff());
  }
}

void HealingAura(const Turn& turn) {
  const auto heal = [&](BattleObject& unit, int value) {
    Fight::Heal(&turn.holder, unit, value, Colors::kGreen, false, false);
  };
  if (turn.holder.IsMonster()) {
    for (const auto& monster : GameHelper::GetAllMonsterShown()) heal(*monster, turn.level);
  } else {
    // The party gets the level as points or as a percentage of its maximum, whichever is more,
    // with the percentage capped at 30. Level 10 heals 50 of a maximum of 500, but 10 of a maximum
    // of 50, where the percentage would give only 5.
    const float percent = static_cast<float>(turn.party.GetHpMax()) / 100;
    heal(turn.party, std::max(turn.level, Saturating::Scale(std::min(turn.level, 30), percent)));
  }
}

// The party regenerates in its own half of the turn instead, by the total of all its members.
void MonsterRegeneration(const Turn& turn) {
  if (!turn.holder.IsMonster()) return;
  // Level 10 on a maximum of 400 mends 40. The percentage stops growing at 25, so level 30 mends
  // 100 there.
  const float share = std::min(turn.Levels(), 25.0f) * static_cast<float>(turn.holder.GetHpMax()) / 100;
  Fight::Mend(turn.holder, std::max(turn.level, Saturating::ToInt(share)));
}

// So many points, or so many per cent of the hit points left, whichever is more.
void DamageOverTime(const Turn& turn, std::string_view resistance) {
  // Each resistance is held at 0 or more, so a negative total cannot strengthen the effect. Level
  // 12 against resistances of 3 and 2 leaves 7 points: about 28 damage at 400 hit points, and 7 at
  // 50.
  const int resisted = std::max(0, turn.holder.GetTotalWordLevel(resistance)) +
                       std::max(0, turn.holder.GetTotalWordLevel(Word::kAbnormalResist));
  // The cap comes after the resistances: level 80 against 10 still gives 50.
  const int points = std::min(50, Saturating::Subtract(turn.level, resisted));
  if (points < 1) return;
  Fight::Hurt(turn.holder, std::max(points, Saturating::Scale(turn.holder.hp, static_cast<float>(points) * 0.01f)));
}

struct TickingWord {
  std::string_view word;
  void (*tick)(const Turn&);
};

// Searched from the front by plain name, so a second row for the same word would never run.
// Recovery and regeneration are separate words with one function, and a monster with both mends
// twice.
constexpr TickingWord kTickingWords[] = {
    {Word::kCalmingIncense, [](const Turn& turn) { turn.party.ChangeSan(0.5f * turn.Levels()); }},
    {Word::kRefreshed, [](const Turn& turn) { turn.party.ChangeSan(turn.Levels()); }},
    {Word::kProfaningAura, ProfaningAura},
    {Word::kSurvival, [](const Turn& turn) { turn.party.ChangeFood(0.5f * turn.Levels()); }},
    {Word::kMagicLight, [](const Turn& turn) { turn.party.ChangeLight(0.75f * turn.Levels()); }},
    {Word::kManaRegeneration, ManaRegeneration},
    {Word::kTeaching, Teaching},
    {Word::kGrowingFrenzy, GrowingFrenzy},
    {Word::kHealingAura, HealingAura},
    {Word::kRecovery, MonsterRegeneration},
    {Word::kRegeneration, MonsterRegeneration},
    {Word::kBleeding, [](const Turn& turn) { DamageOverTime(turn, Word::kBleedingResist); }},
    {Word::kPoison, [](const Turn& turn) { DamageOverTime(turn, Word::kPoisonResist); }},
    {Word::kBurning, [](const Turn& turn) { DamageOverTime(turn, Word::kBurningResist); }},
};

}  // namespace

Buff Buff::Of(std::string_view word, int level, int turns) { return {turns, Util::WithLevel(word, level)}; }

void Buff::Tick(std::string_view wordId, BattleObject& bo) {
  const auto* row = std::ranges::find(kTickingWords, Util::BaseId(wordId), &TickingWord::word);
  if (row != std::end(kTickingWords)) row->tick({bo, *Team::main, Util::LevelOf(wordId)});
}

void Buff::OnRemove(std::string_view wordId, BattleObject& bo) {
  // A monster that died before its countdown ended does not explode.
  if (Util::BaseId(wordId) != Word::kExplosionCountdown || !bo.IsMonster() || bo.hp < 1) return;
  // Level 2 on a monster with a maximum of 150 makes a blow of 300, which the party's magic
  // defence then reduces.
  const int blast = Saturating::Multiply(Util::LevelOf(wordId), bo.GetHpMax());
  Fight::Damage(&bo, *Team::main, blast, Colors::kRed, false, DamageType::magic, 1, false, false);
  // Set directly, so no word of the monster's own can save it from its explosion.
  bo.hp = -1;
  BattleHost::Current().CoverMonster(static_cast<const Monster&>(bo), EffectSprite::kExplosion);
}

void Buff::TickAll(BattleObject& bo) {
  // GetAllWords returns a list of its own, so effects may add words or buffs to the unit during
  // the loop.
  for (const std::string& wordId : bo.GetAllWords()) Tick(wordId, bo);
}

void Buff::CountDown(BattleObject& bo) {
  // Going backwards, an erase moves only buffs that were already counted, so none is skipped or
  // counted twice.
  for (auto i = std::ssize(bo.listBuffs) - 1; i >= 0; --i) {
    Buff& buff = bo.listBuffs[i];
    buff.lastTurns = Saturating::Subtract(buff.lastTurns, 1);
    if (buff.lastTurns > 0) continue;
    // Must come before the erase, since the word passed is a view into the buff itself.
    OnRemove(buff.wordId, bo);
    bo.listBuffs.erase(bo.listBuffs.begin() + i);
  }
}

void Buff::Members(Json::Archive& member) {
  member("lastTurns", lastTurns);
  member("wordId", wordId);
}
