/*
 * Adds up the levels that words carry and turns opposing words into a change of attack or defence.
 * A stat filter asks NetLevel, which takes two totals, and each total walks the whole WordSource
 * again, as nothing is cached. Levels and sums are bounded on the way, so the multiplications that
 * follow stay within an int.
 */
#include "combat/word_filter.h"

#include <algorithm>

#include "combat/battle_object.h"
#include "combat/word.h"
#include "tables/numbers.h"
#include "tables/util.h"

void WordSource::ForEach(const WordVisitor& visit) const {
  // Each constructor sets one of the two pointers, so without a unit there is a list.
  if (unit_) return unit_->ForEachWord(visit);
  for (const std::string& id : *list_) visit(id);
}

namespace WordFilter {
namespace {

// Physical defence loses at most 30 % to its words; magic defence has no such limit.
constexpr int kLowestDefpShareLevel = -15;

int Bounded(int level) { return std::clamp(level, -kMaxLevel, kMaxLevel); }

int NetLevel(std::string_view up, std::string_view down, WordSource words) {
  // A negative total counts as 0; otherwise a lowering word with a negative level would raise the
  // stat.
  return std::max(0, GetTotalWordLevel(up, words)) - std::max(0, GetTotalWordLevel(down, words));
}

int FiltAttack(int value, int level) { return std::max(0, Saturating::Add(value, 3 * level)); }

// A level is worth 2 points or 2 % of the value, whichever is more.
int FiltDefence(int value, int level, int lowestShareLevel) {
  const float points = static_cast<float>(2 * level);
  // Example: 300 at level 4 gains max(8, 24) = 24, but 50 gains max(8, 4) = 8. Only the share has
  // a lower limit, not the points: 20 at level -20 loses 40 and ends at -20.
  const float share = static_cast<float>(value) * 0.02f * static_cast<float>(std::max(lowestShareLevel, level));
  return Saturating::Add(value, Saturating::ToInt(level > 0 ? std::max(points, share) : std::min(points, share)));
}

}  // namespace

void ForEachLevel(std::string_view wordId, WordSource list, const std::function<void(int, bool)>& visit) {
  list.ForEach([&wordId, &visit](std::string_view id) {
    if (Util::BaseId(id) == wordId) visit(Bounded(Util::LevelOf(id)), Util::HasLevel(id));
  });
}

int GetWordLevel(std::string_view wordId, WordSource list) {
  // Starting at 0 means that a missing word and one with only negative levels give the same
  // answer.
  int highest = 0;
  ForEachLevel(wordId, list, [&](int level, bool isWritten) {
    if (isWritten) highest = std::max(highest, level);
  });
  return highest;
}

int GetTotalWordLevel(std::string_view wordId, WordSource list) {
  int total = 0;
  // Bounded after each addition, so the sum stays within twice kMaxLevel however long the list is.
  ForEachLevel(wordId, list, [&](int level, bool) { total = Bounded(total + level); });
  return total;
}

int FiltAtkp(int value, WordSource listWords) {
  return FiltAttack(value, NetLevel(Word::kAtkpUp, Word::kAtkpDown, listWords));
}

int FiltAtkm(int value, WordSource listWords) {
  return FiltAttack(value, NetLevel(Word::kAtkmUp, Word::kAtkmDown, listWords));
}

int FiltDefp(int value, WordSource listWords) {
  return FiltDefence(value, NetLevel(Word::kDefpUp, Word::kDefpDown, listWords), kLowestDefpShareLevel);
}

int FiltDefm(int value, WordSource listWords) {
  return FiltDefence(value, NetLevel(Word::kDefmUp, Word::kDefmDown, listWords), -kMaxLevel);
}

int FiltHp(int value, WordSource /*listWords*/) { return value; }

int FiltMp(int value, WordSource /*listWords*/) { return value; }

}  // namespace WordFilter
