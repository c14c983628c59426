// What heroes, monsters and the party have in common: hit points, mana, words and buffs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "combat/buff.h"
#include "combat/word_filter.h"

// Stats and words are worked out afresh on every query, so no change to a unit or to the floor can leave them stale.
class BattleObject {
 public:
  virtual ~BattleObject() = default;

  virtual int GetAtkp() const { return 0; }
  virtual int GetAtkm() const { return 0; }
  virtual int GetDefp() const { return 0; }
  virtual int GetDefm() const { return 0; }
  virtual int GetHpMax() const { return 0; }
  virtual int GetMpMax() const { return 0; }

  virtual std::vector<std::string> GetAllWords() const;
  virtual std::vector<std::string> GetWordsWithoutBuff() const;
  virtual std::vector<Buff> GetBuffWords() const;

  // The highest level and the sum of the levels of a word, given by its plain name; 0 when the unit lacks it.
  virtual int GetWordLevel(std::string_view wordId) const;
  virtual int GetTotalWordLevel(std::string_view wordId) const;

  virtual void MakeFull();
  virtual void ChangeHp(int value);
  virtual void ChangeMp(int value);

  // Elites and bosses shake harmful buffs off sooner, and a stunned monster resists further stuns for a while.
  virtual void AddBuff(Buff buff);

  virtual bool IsMonster() const { return false; }
  virtual bool IsTeam() const { return false; }
  virtual bool IsHero() const { return false; }

  bool IsControlable() const;
  bool HasWord(std::string_view wordId) const { return GetTotalWordLevel(wordId) >= 1; }
  void ClearAllDot();

  // Visits what GetAllWords lists, without building the list.
  void ForEachWord(const WordVisitor& visit) const;

  int hp = 0;  // Has no lower bound: the expedition judges deaths.
  int mp = 0;
  std::vector<std::string> listAdditionWords;
  std::vector<Buff> listBuffs;

 protected:
  void Members(Json::Archive& member);

  virtual void ForEachPermanentWord(const WordVisitor& visit) const = 0;
  virtual bool IsInForce(const Buff& buff) const;

  static void VisitNonEmpty(const std::vector<std::string>& words, const WordVisitor& visit);
};
