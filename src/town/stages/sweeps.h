// Sweeps: a cleared stage run once or twice without a party, paid in time alone; and the clear bought with tickets.
#pragma once

#include <memory>
#include <optional>

#include "economy/records.h"
#include "tables/dict.h"

namespace Sweeps {

// How many full rounds of the stage's monsters and chests one run counts.
int LootRounds(int stageId);

// The last sweep of the stage, or null.
std::shared_ptr<FarmStatus> Of(int stageId);

// Starts a sweep of `times` runs and saves.
void Start(int stageId, int times);

// The take of a finished sweep, multiplied by its runs. None, with a line in the log, when the stage gave nothing.
std::optional<DictInt> RollLoot(FarmStatus& sweep);

// Stores the take, removes the sweep and saves. None when the take could not be worked out: the sweep then stays.
std::optional<DictInt> Collect(const std::shared_ptr<FarmStatus>& sweep);

// Pays the tickets and counts the stage as cleared, with fame spent; saves. False, changing nothing, when the tickets
// are short.
bool BuyClear(int stageId);

}  // namespace Sweeps
