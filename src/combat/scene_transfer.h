// What the town hands to an expedition, and what the expedition gathers to take back.
#pragma once

#include <string>

#include "combat/hero.h"
#include "tables/dict.h"

namespace SceneTransfer {

inline HeroList listHerosInTeam;
inline int stageId = 0;
inline int moneyTakeBack = 0;
inline DictInt dictItemsTakeBack;
inline float fameChange = 0;  // The fame paid to set out, which some endings give back.

// Adds to the take; `num` may be of either sign.
void Loot(const std::string& rid, int num);

}  // namespace SceneTransfer
