// Counts word levels, and applies the words that raise and lower a stat.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class BattleObject;

using WordVisitor = std::function<void(std::string_view wordId)>;

// A view of the word ids of a list or of a unit. The panels ask for stats many times a frame, so nothing is copied.
class WordSource {
 public:
  WordSource(const std::vector<std::string>& list) : list_(&list) {}
  WordSource(const BattleObject& unit) : unit_(&unit) {}

  void ForEach(const WordVisitor& visit) const;

 private:
  const std::vector<std::string>* list_ = nullptr;
  const BattleObject* unit_ = nullptr;
};

namespace WordFilter {

// Far beyond any game. A level or a sum of levels stops here, so that no rule overflows by multiplying one.
inline constexpr int kMaxLevel = 1'000'000;

// Calls `visit(level, isWritten)` for each entry of the word; an id without a written level has level 1.
void ForEachLevel(std::string_view wordId, WordSource list, const std::function<void(int, bool)>& visit);

// The highest level of the word. Unlike a unit's own query, this passes over ids without a level.
int GetWordLevel(std::string_view wordId, WordSource list);

// The sum of the word's levels; an id without a level counts 1.
int GetTotalWordLevel(std::string_view wordId, WordSource list);

int FiltAtkp(int value, WordSource listWords);
int FiltAtkm(int value, WordSource listWords);

// A defence may come out negative: the caller bounds it.
int FiltDefp(int value, WordSource listWords);
int FiltDefm(int value, WordSource listWords);

// No word changes these two.
int FiltHp(int value, WordSource listWords);
int FiltMp(int value, WordSource listWords);

}  // namespace WordFilter
