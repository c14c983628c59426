/*
 * Answers which words a unit has and changes its hit points, mana and buffs. ForEachWord joins two
 * sources, first the permanent words that a subclass supplies and then the buffs in force, and the
 * word lists are built on the same two. Nothing is cached, so a buff added by AddBuff counts at
 * the next query.
 */
#include "combat/battle_object.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>

#include "combat/monster.h"
#include "combat/word.h"
#include "options/json.h"
#include "tables/numbers.h"
#include "tables/util.h"
#include "tables/word_helper.h"

namespace {

constexpr int kStunResistTurns = 4;

// A buff without a level never matches, even when its plain name is the same.
bool IsLevelled(const Buff& buff, std::string_view word) {
  return Util::HasLevel(buff.wordId) && Util::BaseId(buff.wordId) == word;
}

// A boss loses half the turns, rounded down, and an elite one, but neither goes below 2: for 5
// turns a boss keeps 3 and an elite 4. Counts under 2 return first, or the floor of 2 would
// lengthen them.
int ShortenedTurns(const Monster& monster, int turns) {
  if (turns < 2) return turns;
  if (monster.isBoss) return std::max(2, turns - turns / 2);
  return monster.isElite ? std::max(2, turns - 1) : turns;
}

}  // namespace

void BattleObject::VisitNonEmpty(const std::vector<std::string>& words, const WordVisitor& visit) {
  for (const std::string& word : words) {
    if (!word.empty()) visit(word);
  }
}

// A negative count is in force too, until the next CountDown removes it.
bool BattleObject::IsInForce(const Buff& buff) const { return !buff.wordId.empty() && buff.lastTurns != 0; }

void BattleObject::ForEachWord(const WordVisitor& visit) const {
  ForEachPermanentWord(visit);
  for (const Buff& buff : listBuffs) {
    if (IsInForce(buff)) visit(buff.wordId);
  }
}

std::vector<std::string> BattleObject::GetAllWords() const {
  std::vector<std::string> words;
  ForEachWord([&](std::string_view id) { words.emplace_back(id); });
  return words;
}

std::vector<std::string> BattleObject::GetWordsWithoutBuff() const {
  std::vector<std::string> words;
  ForEachPermanentWord([&](std::string_view id) { words.emplace_back(id); });
  return words;
}

std::vector<Buff> BattleObject::GetBuffWords() const {
  std::vector<Buff> buffs;
  std::ranges::copy_if(listBuffs, std::back_inserter(buffs), [this](const Buff& buff) { return IsInForce(buff); });
  return buffs;
}

int BattleObject::GetWordLevel(std::string_view wordId) const {
  // Empty rather than 0 at the start, so that a word held only at level -2 gives -2 and not 0.
  std::optional<int> highest;
  WordFilter::ForEachLevel(wordId, *this, [&](int level, bool) { highest = std::max(highest.value_or(level), level); });
  return highest.value_or(0);
}

int BattleObject::GetTotalWordLevel(std::string_view wordId) const {
  return WordFilter::GetTotalWordLevel(wordId, *this);
}

void BattleObject::MakeFull() {
  hp = GetHpMax();
  mp = GetMpMax();
}

// The cap also applies to a loss: with 50 points and a maximum that has fallen to 40, a change of
// -5 gives 40.
void BattleObject::ChangeHp(int value) { hp = std::min(Saturating::Add(hp, value), GetHpMax()); }

void BattleObject::ChangeMp(int value) { mp = std::max(0, std::min(Saturating::Add(mp, value), GetMpMax())); }

void BattleObject::AddBuff(Buff buff) {
  const auto word = WordHelper::GetWordData(buff.wordId);  // The lookup logs a miss.
  if (!word) return;
  if (IsMonster() && (word->strColor == WordColor::kDot || word->strColor == WordColor::kDebuff)) {
    buff.lastTurns = ShortenedTurns(static_cast<const Monster&>(*this), buff.lastTurns);
  }
  // Worked out before the move below empties `buff`.
  const bool stunsMonster = IsMonster() && IsLevelled(buff, Word::kStun);
  listBuffs.push_back(std::move(buff));
  // Pushed straight onto the list, so the resistance keeps its full turns even on elites and
  // bosses.
  if (stunsMonster) listBuffs.push_back(Buff::Of(Word::kStunResist, 1, kStunResistTurns));
}

bool BattleObject::IsControlable() const { return GetWordLevel(Word::kStun) <= 0; }

void BattleObject::ClearAllDot() {
  // Only timed buffs go; the same words held permanently stay.
  std::erase_if(listBuffs, [](const Buff& buff) {
    return IsLevelled(buff, Word::kBleeding) || IsLevelled(buff, Word::kPoison) || IsLevelled(buff, Word::kBurning);
  });
}

void BattleObject::Members(Json::Archive& member) {
  member("hp", hp);
  member("mp", mp);
  member("listAdditionWords", listAdditionWords);
  member("listBuffs", listBuffs);
}
