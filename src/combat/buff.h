// A word that a unit holds for a number of turns, and what words do as turns pass.
#pragma once

#include <string>
#include <string_view>

class BattleObject;

namespace Json {
class Archive;
}

struct Buff {
  int lastTurns = 0;
  std::string wordId;

  friend bool operator==(const Buff&, const Buff&) = default;
  void Members(Json::Archive& member);

  static Buff Of(std::string_view word, int level, int turns);

  // One turn's effect of one word, permanent or timed. Most words have none.
  static void Tick(std::string_view wordId, BattleObject& bo);

  // The effect of a buff that runs out. Only a monster's explosion countdown has one.
  static void OnRemove(std::string_view wordId, BattleObject& bo);

  // Ticks each word that the unit holds now, in order.
  static void TickAll(BattleObject& bo);

  // Takes a turn off each of the unit's buffs, from the last to the first, and removes those that run out.
  static void CountDown(BattleObject& bo);
};
