// Whether a snapshot that was read from a save can be played on.
#pragma once

#include <string>

struct BattleData;

// The first thing found wrong, for the log; empty when the snapshot is sound.
std::string FindSnapshotFault(const BattleData& snapshot);
