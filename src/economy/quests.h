// Delivery quests: keeping the board filled and making one.
#pragma once

#include <memory>
#include <string>

#include "economy/records.h"

namespace GameHelper {

// Drops the expired quests and adds at most one, saving when it does.
void RefreshQuests();

// A quest of about that level; null when the tables offer nothing to ask for.
std::shared_ptr<Quest> GenQuest(int level);

// Drops, with a warning, each quest whose need or reward is lost or names what the tables lack: it could be neither
// shown nor handed in. For a loaded game.
void DropUnusableQuests();

// Whether an open quest needs `id` or, unless `acc` is set, any quality of it.
bool IsQuestItem(const std::string& id, bool acc);

}  // namespace GameHelper
