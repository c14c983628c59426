// One castable skill of one hero during an expedition.
#pragma once

#include <memory>
#include <string>

#include "tables/skill_helper.h"

class Hero;
class Monster;

namespace Json {
class Archive;
}

struct Skill {
  std::string skillId;
  int leftCoolDown = 0;
  int leftCastTimes = 0;  // -1 is unlimited.
  std::string equipId;    // The item that grants the skill; empty for a skill of the hero's class.

  void Members(Json::Archive& member);

  void Reset();
  RecordPtr<SkillHelper::SkillData> GetSkillData() const;

  // The hero of the running party who holds this very skill, or null.
  std::shared_ptr<Hero> GetOwner() const;
  bool CanCast() const;

  // Resting restores the uses of every skill but the tent's own.
  bool IsGrantedByTent() const;

  // Spends the cooldown, the use and the mana; then, unless it misses `monster` (null for no target), takes effect.
  static void Cast(Hero& hero, Skill& skill, Monster* monster);
};
