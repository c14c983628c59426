// What each skill does once it has been paid for and has not missed.
#pragma once

#include <string_view>

#include "tables/skill_helper.h"

class Hero;
class Monster;

namespace SkillEffects {

// Runs the effect at the record's level, then plays its sound. A skill without an effect does neither.
void Run(const SkillHelper::SkillData& skill, Hero& hero, Monster* target);

// Both take a skill's plain name.
bool Exists(std::string_view name);
bool NeedsTarget(std::string_view name);

}  // namespace SkillEffects
