// What handing in, giving up and extending a delivery quest do to the board and to the player's stores.
#pragma once

#include <memory>
#include <string>

#include "economy/records.h"
#include "tables/dict.h"

namespace QuestBoard {

// Giving up asks with one ticket in hand, but takes this many; so does a day's extension.
inline constexpr int kTicketPrice = 2;
inline constexpr int kExtensionSeconds = 86400;

// Still on the board and not past its time. A quest that has left the board can no longer be acted on.
bool IsOpen(const std::shared_ptr<Quest>& quest);

// A quest's title and tale in the player's language. A quest keeps them in the language of the moment it was drawn,
// so they are found again among the texts they were drawn from; any other text is shown as it stands.
std::string Title(const Quest& quest);
std::string Tale(const Quest& quest);

DictInt Need(const Quest& quest);
DictInt Reward(const Quest& quest);

// The fame that a delivery brings.
float FinishFame();

// Takes the goods, stores the reward, adds the fame and replaces the quest. False, with nothing changed, when the
// storage no longer holds the goods. The reward is what it returns through `reward`.
bool Finish(const std::shared_ptr<Quest>& quest, DictInt& reward);

// Takes the tickets and replaces the quest; false with too few tickets.
bool GiveUp(const std::shared_ptr<Quest>& quest);

// Takes the tickets and adds a day; false with too few tickets.
bool Extend(Quest& quest);

// In its place, a new quest of about its level; when none can be made, it is only taken off the board.
void Replace(const std::shared_ptr<Quest>& quest);

}  // namespace QuestBoard
