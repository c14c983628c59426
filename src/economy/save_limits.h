// The bounds that a loaded game is brought within. Play never reaches them, and within them no rule overflows or
// stalls.
#pragma once

namespace SaveLimits {

inline constexpr int kLevel = 200;           // Of a building, a work line or a quest.
inline constexpr int kEnhanceLevel = 10000;  // Of curse equipment.
inline constexpr int kBatch = 1000;          // Items on a line, a rack or a buy line; runs and extra drops of a sweep.
inline constexpr int kEndlessFloor = 100000;
inline constexpr int kDuration = 1'000'000'000;  // Seconds of a timer or a speed-up.
inline constexpr double kClock = 1e12;           // Either side of the game clock's zero.
inline constexpr float kFame = 1e6f;
inline constexpr double kResAmount = 1e9;

// To the current game and its inventories.
void Apply();

}  // namespace SaveLimits
