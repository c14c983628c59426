/*
 * Tracks the cooldown and remaining uses of a skill and spends them on a cast. CanCast tells
 * whether a cast is allowed, but Cast does not ask it again, so callers must check first.
 */
#include "combat/skill.h"

#include <algorithm>

#include "combat/fight.h"
#include "combat/skill_effects.h"
#include "combat/skill_id.h"
#include "combat/word.h"
#include "options/json.h"
#include "tables/util.h"

namespace {

// A miser sometimes gets the use of an item back.
bool IsRefunded(const Hero& hero, const Skill& skill) {
  const int miser = hero.GetWordLevel(Word::kMiser);
  // The chance is 30% at miser level 1 and 5 points more per level. Skills without an item never
  // qualify.
  return !skill.equipId.empty() && miser >= 1 && Util::RandomRate(0.25f + 0.05f * static_cast<float>(miser));
}

}  // namespace

RecordPtr<SkillHelper::SkillData> Skill::GetSkillData() const { return SkillHelper::GetSkillData(skillId); }

void Skill::Reset() {
  const auto data = GetSkillData();
  leftCoolDown = 0;
  // Any negative count becomes -1, which is unlimited. Without a record no use is left, so CanCast
  // refuses.
  leftCastTimes = data ? std::max(-1, data->castTimes) : 0;
}

std::shared_ptr<Hero> Skill::GetOwner() const {
  if (!Team::main) return nullptr;
  for (const auto& hero : Team::main->listHeros) {
    if (std::ranges::any_of(hero->listSkills, [this](const auto& skill) { return skill.get() == this; })) return hero;
  }
  return nullptr;
}

bool Skill::CanCast() const {
  if (leftCoolDown > 0 || leftCastTimes == 0) return false;
  const auto owner = GetOwner();
  const auto data = GetSkillData();
  return owner && data && owner->mp >= data->costMp && owner->IsControlable();
}

bool Skill::IsGrantedByTent() const { return equipId.find(SkillId::kTent) != std::string::npos; }

void Skill::Cast(Hero& hero, Skill& skill, Monster* monster) {
  const auto data = skill.GetSkillData();
  if (!data) return;
  skill.leftCoolDown = data->coolDown;
  // Testing for at least 1 keeps -1 unlimited and stops 0 from turning into -1.
  if (skill.leftCastTimes >= 1 && !IsRefunded(hero, skill)) --skill.leftCastTimes;
  hero.ChangeMp(-data->costMp);
  if (monster && !Fight::Acc(hero, *monster)) return Fight::ShowMiss(*monster);
  SkillEffects::Run(*data, hero, monster);
}

void Skill::Members(Json::Archive& member) {
  member("skillId", skillId);
  member("leftCoolDown", leftCoolDown);
  member("leftCastTimes", leftCastTimes);
  member("equipId", equipId);
}
