// One adventurer: a class at a level, with equipment, words and skills.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat/battle_object.h"
#include "combat/skill.h"
#include "tables/major_helper.h"

// A hero's own `hp` takes no part in a fight: blows land on the party's pool.
class Hero final : public BattleObject {
 public:
  Hero();

  static int GetRealValue(std::string_view value, std::string_view prop, int level);

  RecordPtr<MajorHelper::MajorData> GetMajorData() const;
  bool Is(MajorHelper::MajorType mt) const;

  int GetAtkp() const override;
  int GetAtkm() const override;
  int GetDefp() const override;
  int GetDefm() const override;
  int GetHpMax() const override;
  int GetMpMax() const override;
  bool IsHero() const override { return true; }

  // The class's skills, then those of each item. A skill granted twice is listed twice.
  std::vector<std::string> GetAllSkills() const;
  void GenSkillList();

  void Members(Json::Archive& member);

  std::string id;
  std::string name;
  int level = 0;
  std::string majorId;
  std::vector<std::string> listEquipments;  // One id for each slot of the class; "" for an empty slot.
  std::vector<std::shared_ptr<Skill>> listSkills;

 private:
  void ForEachPermanentWord(const WordVisitor& visit) const override;
};

using HeroList = std::vector<std::shared_ptr<Hero>>;
