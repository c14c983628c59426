/*
 * Works out a hero's stats, words and skills from the class id, the level and the equipment ids.
 * Stats and words are computed anew at each call, so a change of equipment shows at once.
 * `listSkills` is the exception: it holds objects with their own state and follows a change only
 * when `GenSkillList` runs again.
 */
#include "combat/hero.h"

#include <algorithm>

#include "combat/stage.h"
#include "options/json.h"
#include "tables/equipment_helper.h"
#include "tables/numbers.h"
#include "tables/prop_helper.h"
#include "tables/util.h"

namespace {

using EquipmentHelper::EquipmentData;
using MajorHelper::MajorData;

// Passes over empty slots and ids that the tables lack.
template <class Visit>
void ForEachItem(const Hero& hero, Visit visit) {
  for (const std::string& id : hero.listEquipments) {
    if (id.empty()) continue;
    if (const auto item = EquipmentHelper::GetEquipmentData(id)) visit(id, *item);
  }
}

// Calls `visit(skillId, equipId)`.
template <class Visit>
void ForEachGrantedSkill(const Hero& hero, Visit visit) {
  // A hero whose class is not found still gets the skills of the items. Class skills carry an
  // empty equipment id, which tells them from those of an item.
  if (const auto major = hero.GetMajorData()) {
    for (const std::string& skillId : major->listSkills) visit(skillId, "");
  }
  ForEachItem(hero, [&](const std::string& equipId, const EquipmentData& item) {
    for (const std::string& skillId : item.listAdditionSkills) visit(skillId, equipId);
  });
}

// Serves all six stats: the member pointers choose which grade of the class and which bonus of the
// items to read. The word filter comes last and so works on the sum: a class value of 40 with
// items of 5 and 7 hands it 52.
int GetStat(const Hero& hero, const char* stat, std::string MajorData::*grade, int EquipmentData::*bonus,
            int (*filter)(int, WordSource)) {
  const auto major = hero.GetMajorData();
  // Without a class the base is 0 and the items alone count.
  int value = major ? Hero::GetRealValue((*major).*grade, stat, hero.level) : 0;
  ForEachItem(hero,
              [&](const std::string&, const EquipmentData& item) { value = Saturating::Add(value, item.*bonus); });
  // Item bonuses or words may bring the value below zero; callers get 0 then.
  return std::max(0, filter(value, hero));
}

}  // namespace

Hero::Hero() : id(Util::NewId()) {}

int Hero::GetRealValue(std::string_view value, std::string_view prop, int level) {
  return PropHelper::GetStat(PropHelper::kHeroCurve, value, prop, level);
}

RecordPtr<MajorData> Hero::GetMajorData() const { return MajorHelper::GetMajorData(majorId); }

// False for every type when the class id has no record.
bool Hero::Is(MajorHelper::MajorType mt) const {
  const auto major = GetMajorData();
  return major && major->majorType == mt;
}

int Hero::GetAtkp() const {
  return GetStat(*this, Stat::kAtkp, &MajorData::strAtkp, &EquipmentData::atkp, WordFilter::FiltAtkp);
}

int Hero::GetAtkm() const {
  return GetStat(*this, Stat::kAtkm, &MajorData::strAtkm, &EquipmentData::atkm, WordFilter::FiltAtkm);
}

int Hero::GetDefp() const {
  return GetStat(*this, Stat::kDefp, &MajorData::strDefp, &EquipmentData::defp, WordFilter::FiltDefp);
}

int Hero::GetDefm() const {
  return GetStat(*this, Stat::kDefm, &MajorData::strDefm, &EquipmentData::defm, WordFilter::FiltDefm);
}

int Hero::GetHpMax() const {
  return GetStat(*this, Stat::kHp, &MajorData::strHp, &EquipmentData::hp, WordFilter::FiltHp);
}

int Hero::GetMpMax() const {
  return GetStat(*this, Stat::kMp, &MajorData::strMp, &EquipmentData::mp, WordFilter::FiltMp);
}

// Stage words count only while a stage is set; the hero's own added words come last.
void Hero::ForEachPermanentWord(const WordVisitor& visit) const {
  if (Stage::currentStage) VisitNonEmpty(Stage::currentStage->listPlayerStageWords, visit);
  if (const auto major = GetMajorData()) VisitNonEmpty(major->listWords, visit);
  ForEachItem(*this, [&](const std::string&, const EquipmentData& item) {
    for (const std::string& word : item.listAdditionWords) visit(word);
  });
  VisitNonEmpty(listAdditionWords, visit);
}

// Reads the class and item records rather than `listSkills`, so it needs no earlier `GenSkillList`
// and also lists ids that have no skill record.
std::vector<std::string> Hero::GetAllSkills() const {
  std::vector<std::string> skillIds;
  ForEachGrantedSkill(*this, [&](const std::string& skillId, const std::string&) { skillIds.push_back(skillId); });
  return skillIds;
}

// Builds the list from nothing, so whatever state the former skill objects held is not carried
// over.
void Hero::GenSkillList() {
  listSkills.clear();
  ForEachGrantedSkill(*this, [this](const std::string& skillId, const std::string& equipId) {
    Skill skill{.skillId = skillId, .equipId = equipId};
    if (!skill.GetSkillData()) return;  // The lookup logs a miss.
    skill.Reset();
    // Each grant gets an object of its own, so a skill granted twice has two separate states.
    listSkills.push_back(std::make_shared<Skill>(skill));
  });
}

// The stats are left out because they follow from the class, level, equipment and words.
void Hero::Members(Json::Archive& member) {
  BattleObject::Members(member);
  member("id", id);
  member("name", name);
  member("level", level);
  member("majorId", majorId);
  member("listEquipments", listEquipments);
  member("listSkills", listSkills);
}
