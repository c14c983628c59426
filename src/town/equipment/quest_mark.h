// The mark on an item that an open quest asks for.
#pragma once

#include "shell/theme/pieces.h"

// Add it to the item's frame: it sits on the top left corner, hidden at first.
inline Node QuestMark() { return Icon("ui/tab_quests_on", 36).Overlay().At(Anchor::kTopLeft, {-8, 8}).Hidden(); }
