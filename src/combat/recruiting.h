// Makes the candidates that team forming offers.
#pragma once

#include <memory>
#include <string>

#include "combat/hero.h"
#include "economy/hiring.h"

namespace GameHelper {

// A tank, a healer, a melee and a ranged hero, then four of any role.
HeroList GenHeros(int stageId, TeamType tt);

// `majorType` is a role name, or "" for a random role.
std::shared_ptr<Hero> GenRandomHero(int stageId, TeamType tt, const std::string& majorType);

}  // namespace GameHelper
