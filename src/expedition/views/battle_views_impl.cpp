// The views that the expedition scene is drawn with.

#include "expedition/battle_views.h"

std::unique_ptr<BattleViews> BattleViews::Make() { return std::make_unique<BattleViews>(); }
