/*
 * Maps the plain name of a skill to its sound and to a function that carries out its effect. Run
 * strips the level from the record's id, finds the entry, packs caster, party, target, level and
 * record numbers into a Casting, calls the function and then plays the sound. Two tables hold the
 * entries, and the table an entry sits in decides whether the skill needs a target. The functions
 * read all their input from the Casting, apart from a few that also reach the saved game, the
 * battle host or detection.
 */
#include "combat/skill_effects.h"

#include <algorithm>
#include <array>
#include <span>

#include "combat/battle_host.h"
#include "combat/casting.h"
#include "combat/detection.h"
#include "combat/skill_id.h"
#include "combat/word.h"
#include "economy/chance.h"
#include "economy/game_data.h"
#include "platform/log.h"
#include "tables/numbers.h"
#include "tables/sound_helper.h"
#include "tables/util.h"
#include "tables/word_helper.h"

namespace SkillEffects {
namespace {

using enum DamageType;
using Cast = const Casting&;

// A buff whose word has no record matches no color, so the callers that erase by color leave it in
// place.
bool HasColor(const Buff& buff, std::string_view color) {
  const auto word = WordHelper::GetWordData(buff.wordId);
  return word && word->strColor == color;
}

// Shared by two skills that differ only in name.
void Cleave(Cast c) { c.Strike(c.hero.GetAtkp(), physical).Cover(EffectSprite::kSlash); }

void FrostBolt(Cast c) {
  // The chill gains a level at every second skill level: 1 at level 1, 2 at levels 2 and 3, 3 at
  // level 4. It sets the strength of both debuffs, while their length stays at 2 turns.
  const int chill = 1 + c.level / 2;
  c.Strike(c.hero.GetAtkm(), magic).OnTarget(Word::kInaccuracy, chill, 2).OnTarget(Word::kClumsy, chill, 2).Shake();
}

void Judgement(Cast c) {
  // Uses BestAttack instead of naming one attack stat, but the damage counts as magic either way.
  c.Strike(c.BestAttack(), magic);
  c.OnTarget(Word::kAtkpDown, c.level + 1, 2).OnTarget(Word::kAtkmDown, c.level + 1, 2).Shake();
}

// Strength 5 and 4 turns are fixed, so the level of the skill makes no difference. Three skills
// share this function.
void HinderHealing(Cast c) { c.OnTarget(Word::kReceivedHealingDown, 5, 4).Shake(); }

void Stun(Cast c) {
  // Bosses are immune. At level 2 a ranged monster is stunned for 4 turns and another for 3. The
  // target is used without a null test, which holds because Run turns away aimed skills without
  // one.
  if (!c.target->isBoss) c.OnTarget(Word::kStun, 1, c.level + (c.target->IsRanged() ? 2 : 1));
}

void Hymn(Cast c) {
  // The heal comes first, so it is worked out while the damage over time is still on the party.
  c.HealParty(c.hero.GetAtkm());
  c.party.ClearAllDot();
}

void HealingPotion(Cast c) {
  // The share is a tenth of the party's maximum per level, with a floor that matters for small
  // parties. At level 2 a maximum of 100 gives 20, so the floor of 6 * 2 + 10 = 22 wins; a maximum
  // of 200 gives 40. The product saturates, so a huge maximum cannot wrap round to a negative
  // heal.
  const float share = static_cast<float>(Saturating::Multiply(c.party.GetHpMax(), c.level)) / 10;
  Fight::Mend(c.party, std::max(Saturating::ToInt(share), 6 * c.level + 10));
}

void Impulse(Cast c) {
  // At level 2 this lasts 4 turns and gives accuracy and crit 9, physical attack 11 and combo 6.
  const int turns = c.level + 2;
  c.OnCaster(Word::kAccuracy, 3 * c.level + 3, turns).OnCaster(Word::kCrit, 3 * c.level + 3, turns);
  c.OnCaster(Word::kAtkpUp, 4 * c.level + 3, turns).OnCaster(Word::kCombo, c.level + 4, turns);
}

void FlameBurst(Cast c) {
  for (const auto& skill : c.hero.listSkills) {
    // Matching by prefix catches the fireball at whatever level the hero has it. Only the cooldown
    // is cleared; the uses left stay as they are.
    if (skill->skillId.starts_with(SkillId::kFireball)) skill->leftCoolDown = 0;
  }
  c.OnCaster(Word::kAtkmUp, c.int1, 5);
}

bool LowersStat(const Buff& buff) {
  // Both tests must hold: a debuff that starts with none of the stat prefixes stays, and so does a
  // stat word of another color.
  return HasColor(buff, WordColor::kDebuff) &&
         std::ranges::any_of(Word::kStatPrefixes, [&](const char* prefix) { return buff.wordId.starts_with(prefix); });
}

void AbsoluteJustice(Cast c) {
  // Attack debuffs sit on the single heroes and others on the party as a whole, so both lists have
  // to be swept. This happens before the caster's own buff is added.
  for (const auto& hero : c.party.listHeros) std::erase_if(hero->listBuffs, LowersStat);
  std::erase_if(c.party.listBuffs, LowersStat);
  c.OnCaster(Word::kAtkpUp, c.int1, 5);
}

void UselessPotion(Cast c) {
  constexpr auto kWords = std::to_array<const char*>(
      {Word::kAbnormalResist, Word::kDodge, Word::kAccuracy, Word::kCrit, Word::kHardness, Word::kMagicResist,
       Word::kSurvival, Word::kCalmingIncense, Word::kMagicLight, Word::kReceivedHealingUp, Word::kTeaching});
  const char* word = Chance::Pick(kWords);
  // Counts the stage in progress along with those done. With 59 done this is 60, which gives the
  // bounds 60 / 30 + 1 = 3 and 60 / 10 + 2 = 8 below. The lower bound stays under the upper one
  // for any count from 0 up. GameData::main must be set.
  const int cleared = Saturating::Add(GameData::main->stageDone, 1);
  c.OnCaster(word, Random::Int(cleared / 30 + 1, cleared / 10 + 2), c.int1);
}

void Stimulant(Cast c) {
  // At level 2 both formulas give 4: 1.5 * 2 + 1 for the strength and 0.5 * 2 + 3 for the turns.
  const int boost = Saturating::ToInt(1.5f * static_cast<float>(c.level) + 1);
  const int turns = Saturating::ToInt(0.5f * static_cast<float>(c.level) + 3);
  c.OnEachHero(Word::kAtkpUp, boost, turns).OnEachHero(Word::kAtkmUp, boost, turns);
}

void RoyalBlessing(Cast c) {
  const int boost = 2 * c.level + 2;
  // Attack buffs go to each hero because heroes attack singly, while defence goes to the party,
  // which takes the blows as one. At level 3 all four have strength 8.
  c.OnEachHero(Word::kAtkpUp, boost, 12).OnEachHero(Word::kAtkmUp, boost, 12);
  c.OnParty(Word::kDefpUp, boost, 12).OnParty(Word::kDefmUp, boost, 12);
}

void DauntingRoar(Cast c) {
  // The monsters' debuffs last 3 turns and the party's buff 2. At level 2 the attacks drop by
  // strength 6.
  c.OnShownMonsters(Word::kAtkpDown, 3 * c.level, 3).OnShownMonsters(Word::kAtkmDown, 3 * c.level, 3);
  c.OnParty(Word::kUnyielding, c.level, 2);
}

void SongOfHarmony(Cast c) {
  // The amount comes from the skill's record, not from its level, and the caster gets it too as a
  // member of the party.
  for (const auto& hero : c.party.listHeros) hero->ChangeMp(c.int1);
}

// Gives back half of the mana maximum and half of the uses spent.
void Rest(Hero& hero) {
  hero.ChangeMp(hero.GetMpMax() / 2);
  for (const auto& skill : hero.listSkills) {
    const auto data = skill->GetSkillData();
    // Skipping the tent's own skill keeps a rest from paying back the use that started it.
    if (!data || skill->IsGrantedByTent()) continue;
    // The half is rounded down: 2 uses left of 5 become 3, but 2 left of 3 stay at 2. An unlimited
    // skill has -1 on both sides, so the difference is 0 and it stays unlimited.
    skill->leftCastTimes += Saturating::Subtract(data->castTimes, skill->leftCastTimes) / 2;
  }
}

void Tent(Cast c) {
  // The heal comes before the test for the well-fed buff, so a second tent within its 120 turns
  // still restores hit points but nothing else.
  c.party.ChangeHp(c.party.GetHpMax() / 2);
  if (c.party.HasWord(Word::kWellFed)) return;
  // Sweeps only the party's own list; buffs held by single heroes are not touched here.
  std::erase_if(c.party.listBuffs, [](const Buff& buff) { return HasColor(buff, WordColor::kDot); });
  for (const auto& hero : c.party.listHeros) Rest(*hero);
  // Set last, this buff is what blocks the next full rest.
  c.OnParty(Word::kWellFed, 1, 120);
}

// The name is the plain one, without a level. As `run` is a bare function pointer, a lambda in the
// tables cannot capture and must take everything from its Casting.
struct Effect {
  std::string_view name;
  const char* sound;
  void (*run)(Cast);
};

// The skills that are cast on one monster. A buff reads: word, level, turns.
constexpr Effect kAimedEffects[] = {
    // Strikes.
    {SkillId::kHeavyCleave, Sound::kClash, Cleave},
    {SkillId::kThrowWeapon, Sound::kClash, Cleave},
    {SkillId::kSnipe, Sound::kBow,
     [](Cast c) { c.Strike(c.hero.GetAtkp(), physical).Cover(EffectSprite::kExplosion); }},
    {SkillId::kPoisonArrow, Sound::kWhoosh,
     [](Cast c) { c.Strike(c.hero.GetAtkp(), physical).OnTarget(Word::kPoison, c.level, 6).Shake(); }},
    {SkillId::kFireball, Sound::kBlast,
     [](Cast c) { c.Strike(c.hero.GetAtkm(), magic).Cover(EffectSprite::kExplosion); }},
    {SkillId::kFireballScroll, Sound::kBlast,
     [](Cast c) { c.Strike(c.BestAttack(), magic).Cover(EffectSprite::kExplosion); }},
    {SkillId::kFrostBolt, Sound::kIce, FrostBolt},
    {SkillId::kJudgement, Sound::kHoly, Judgement},

    // Debuffs.
    {SkillId::kRend, Sound::kBleed,
     [](Cast c) { c.OnTarget(Word::kBleeding, c.level, 3).Cover(EffectSprite::kSlash); }},
    {SkillId::kIgnite, Sound::kFire,
     [](Cast c) { c.OnTarget(Word::kBurning, c.level + 2, 3).Cover(EffectSprite::kExplosion); }},
    {SkillId::kPoison, Sound::kPoison,
     [](Cast c) { c.OnTarget(Word::kPoison, c.level, 5).Cover(EffectSprite::kPoison); }},
    {SkillId::kThrowLime, Sound::kPoison,
     [](Cast c) { c.OnTarget(Word::kInaccuracy, 2 * c.level, 3).Cover(EffectSprite::kSand); }},
    {SkillId::kMark, Sound::kMetalTap, [](Cast c) { c.OnTarget(Word::kClumsy, 4 * c.level, 3).Shake(); }},
    {SkillId::kMortalWound, Sound::kBleed, HinderHealing},
    {SkillId::kWoundPoison, Sound::kBleed, HinderHealing},
    {SkillId::kCorruptingPoison, Sound::kPoison, HinderHealing},
    {SkillId::kStun, Sound::kShieldBash, Stun},
};

// Run does not check the target for these, so an entry here must not read c.target, which may be
// null. Moving an entry between the tables changes what NeedsTarget answers for it. The order
// within a table has no effect as long as names are unique.
constexpr Effect kUnaimedEffects[] = {
    // On every shown monster.
    {SkillId::kFlameStorm, Sound::kExplosion, [](Cast c) { c.Storm(c.hero.GetAtkm()); }},
    {SkillId::kHolyStorm, Sound::kExplosion, [](Cast c) { c.Storm(c.hero.GetAtkp()); }},
    {SkillId::kDauntingRoar, Sound::kMagicBoost, DauntingRoar},

    // Heals.
    {SkillId::kHeal, Sound::kMagic, [](Cast c) { c.HealParty(c.hero.GetAtkm()); }},
    {SkillId::kSwiftHeal, Sound::kMagic, [](Cast c) { c.HealParty(c.hero.GetAtkm()); }},
    {SkillId::kFirstAid, Sound::kMagic, [](Cast c) { c.HealParty(c.hero.GetAtkp()); }},
    {SkillId::kHymn, Sound::kLight, Hymn},
    {SkillId::kHealingPotion, Sound::kDrink, HealingPotion},

    // Buffs on the caster.
    {SkillId::kGlowPowder, Sound::kLight, [](Cast c) { c.OnCaster(Word::kMagicLight, c.int1, 10); }},
    {SkillId::kMight, Sound::kMagicBoost, [](Cast c) { c.OnCaster(Word::kAtkpUp, c.level, 2); }},
    {SkillId::kStrengthPotion, Sound::kDrink,
     [](Cast c) { c.OnCaster(Word::kAtkpUp, c.int1, 2).OnCaster(Word::kAtkmUp, c.int1, 2); }},
    {SkillId::kImpulse, Sound::kWarDrum, Impulse},
    {SkillId::kFlameBurst, Sound::kExplosion, FlameBurst},
    {SkillId::kAbsoluteJustice, Sound::kExplosion, AbsoluteJustice},
    {SkillId::kUselessPotion, Sound::kDrink, UselessPotion},

    // Buffs on every hero.
    {SkillId::kInnervate, Sound::kMagic,
     [](Cast c) { c.OnEachHero(Word::kManaRegeneration, c.level + 1, c.level + 5); }},
    {SkillId::kBlessingOfWisdom, Sound::kMagic, [](Cast c) { c.OnEachHero(Word::kManaOnHit, c.level + 1, 3); }},
    {SkillId::kMagicAffinity, Sound::kMagicBoost, [](Cast c) { c.OnEachHero(Word::kAtkmUp, c.level + 1, 15); }},
    {SkillId::kRousingSong, Sound::kHarp, [](Cast c) { c.OnEachHero(Word::kAtkpUp, c.level, 5); }},
    {SkillId::kStimulant, Sound::kMagicBoost, Stimulant},
    {SkillId::kRoyalBlessing, Sound::kLight, RoyalBlessing},

    // Buffs on the party.
    {SkillId::kRenew, Sound::kMagic2, [](Cast c) { c.OnParty(Word::kRegeneration, c.int1, c.int2); }},
    {SkillId::kMendingPotion, Sound::kDrink,
     [](Cast c) { c.OnParty(Word::kRegeneration, 2 * c.level + 1, 2 * c.level + 6); }},
    {SkillId::kWardingPotion, Sound::kDrink,
     [](Cast c) { c.OnParty(Word::kDefmUp, 2 * c.level + 1, 2 * c.level + 5); }},
    {SkillId::kFortify, Sound::kMagicBoost, [](Cast c) { c.OnParty(Word::kDefpUp, c.level, 2 * c.level + 18); }},
    {SkillId::kAllResistPotion, Sound::kDrink,
     [](Cast c) { c.OnParty(Word::kAbnormalResist, c.level, 2 * c.level + 20); }},
    {SkillId::kPoisonResistPotion, Sound::kDrink,
     [](Cast c) { c.OnParty(Word::kPoisonResist, 2 * c.level, 2 * c.level + 20); }},
    {SkillId::kFireResistPotion, Sound::kDrink,
     [](Cast c) { c.OnParty(Word::kBurningResist, 2 * c.level, 2 * c.level + 20); }},
    {SkillId::kMagicImmunityPotion, Sound::kDrink, [](Cast c) { c.OnParty(Word::kMagicImmunity, 1, c.level); }},
    {SkillId::kPerfume, Sound::kDrink, [](Cast c) { c.OnParty(Word::kRefreshed, 2 * c.level, c.level + 10); }},
    {SkillId::kShieldBlock, Sound::kShieldRaise,
     [](Cast c) { c.OnParty(Word::kShieldBlock, c.level, 2).OnParty(Word::kUnyielding, c.level, 2); }},
    {SkillId::kFrostShield, Sound::kShockwave,
     [](Cast c) { c.OnParty(Word::kDamageReduction, c.level + 1, c.level + 3); }},
    {SkillId::kPrimalDefence, Sound::kMagicShield, [](Cast c) { c.OnParty(Word::kDamageReduction, 5, 2); }},
    {SkillId::kInvincibility, Sound::kLightMagic, [](Cast c) { c.OnParty(Word::kInvincible, 1, 2); }},
    {SkillId::kBandage, Sound::kMagic2, [](Cast c) { c.OnParty(Word::kBleedingResist, c.int1, 5); }},
    {SkillId::kStaunch, Sound::kMagic2, [](Cast c) { c.OnParty(Word::kBleedingResist, c.int1, 5); }},
    {SkillId::kDetoxify, Sound::kMagic2, [](Cast c) { c.OnParty(Word::kPoisonResist, c.int1, 5); }},
    {SkillId::kAntidote, Sound::kDrink, [](Cast c) { c.OnParty(Word::kPoisonResist, c.int1, 5); }},
    {SkillId::kTreatBurns, Sound::kMagic2, [](Cast c) { c.OnParty(Word::kBurningResist, c.int1, 5); }},

    // Supplies.
    {SkillId::kEat, Sound::kEat, [](Cast c) { c.Feed(3 * c.level + 10); }},
    {SkillId::kHardBread, Sound::kEat, [](Cast c) { c.Feed(20); }},
    {SkillId::kRyeBread, Sound::kEat, [](Cast c) { c.Feed(30); }},
    {SkillId::kFlatbread, Sound::kEat, [](Cast c) { c.Feed(40); }},
    {SkillId::kChivePancake, Sound::kEat, [](Cast c) { c.Feed(50); }},
    {SkillId::kMeatPie, Sound::kEat, [](Cast c) { c.Feed(50).Calm(15); }},
    {SkillId::kEggPancake, Sound::kEat, [](Cast c) { c.Feed(50).Calm(15); }},
    {SkillId::kSweetAndSourPork, Sound::kEat, [](Cast c) { c.Feed(60).Calm(15); }},
    {SkillId::kShreddedPork, Sound::kEat, [](Cast c) { c.Feed(60).Calm(15); }},
    {SkillId::kDumplings, Sound::kEat, [](Cast c) { c.Feed(70).Calm(15); }},
    {SkillId::kSpicyHotPot, Sound::kEat, [](Cast c) { c.Feed(70).Calm(15); }},
    {SkillId::kRefreshingPotion, Sound::kDrink, [](Cast c) { c.Calm(10 * c.level + 10); }},
    {SkillId::kSedative, Sound::kDrink, [](Cast c) { c.Calm(5 * c.level + 25); }},
    {SkillId::kUnwind, Sound::kShortHarp, [](Cast c) { c.Calm(Random::Int(3 * c.level, 8 * c.level) + 10); }},
    {SkillId::kRadiance, Sound::kLight, [](Cast c) { c.Brighten(4 * c.level + 10); }},
    {SkillId::kTorch, Sound::kFire, [](Cast c) { c.Brighten(10 * c.level + 10); }},
    {SkillId::kAwaken, Sound::kWind, [](Cast c) { c.hero.ChangeMp(10 * c.level + 10); }},
    {SkillId::kManaPotion, Sound::kDrink, [](Cast c) { c.hero.ChangeMp(4 * c.level + 7); }},
    {SkillId::kRestoreMana, Sound::kDrink, [](Cast c) { c.hero.ChangeMp(2 * c.level + 4); }},
    {SkillId::kSongOfHarmony, Sound::kShortHarp, SongOfHarmony},

    // Exploring.
    {SkillId::kDetectMonsters, Sound::kMagicMelody, [](Cast c) { Detection::FindMonsters(c.level + 1); }},
    {SkillId::kDetectTraps, Sound::kMagicMelody, [](Cast c) { Detection::FindObjects(c.level + 1); }},
    {SkillId::kRevealingDust, Sound::kMagicMelody, [](Cast c) { Detection::FindRestThenMonsters(c.level + 2); }},
    {SkillId::kTownScroll, Sound::kMagic, [](Cast c) { BattleHost::Current().BackTown(c.level); }},
    {SkillId::kTent, Sound::kLongBell, Tent},
};

// Compares whole names, so a name that merely begins like another is not confused with it. The
// result points into a constant table and stays valid for the whole run of the program; null means
// no match.
const Effect* FindIn(std::span<const Effect> effects, std::string_view name) {
  const auto found = std::ranges::find(effects, name, &Effect::name);
  return found == effects.end() ? nullptr : &*found;
}

// The aimed table is searched first and would win if a name stood in both.
const Effect* Find(std::string_view name) {
  const Effect* aimed = FindIn(kAimedEffects, name);
  return aimed ? aimed : FindIn(kUnaimedEffects, name);
}

}  // namespace

bool Exists(std::string_view name) { return Find(name) != nullptr; }

// An unknown name gives false as well, so a caller that must tell the two cases apart asks Exists
// too.
bool NeedsTarget(std::string_view name) { return FindIn(kAimedEffects, name) != nullptr; }

void Run(const SkillHelper::SkillData& skill, Hero& hero, Monster* target) {
  // The tables hold plain names while record ids can carry a level, which LevelOf reads separately
  // below.
  const Effect* effect = Find(Util::BaseId(skill.id));
  if (!effect) return;
  // The aimed functions use their target without a null test, so this check has to come before the
  // call.
  if (!target && NeedsTarget(effect->name)) return Log::Error("skill {} was cast without a target", skill.id);
  // The values must keep the order in which Casting takes them. Team::main is dereferenced here,
  // so a party must exist before any skill runs.
  effect->run(
      {hero, *Team::main, target, Util::LevelOf(skill.id), skill.GetInt1(), skill.GetInt2(), skill.GetFloat1()});
  SoundHelper::PlayAudio(effect->sound);
}

}  // namespace SkillEffects
