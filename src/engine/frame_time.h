// Game time: the sum of the frames' lengths. The wall clock is platform/clock.h.
#pragma once

#include <cstdint>

namespace Time {

inline constexpr int kNormalFrameRate = 30;
inline constexpr int kUncapped = -1;

// The length of this frame, in seconds.
float Delta();

// Seconds since the game started.
double Now();

std::int64_t FrameCount();

// The cap that the main loop keeps to.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

// For the engine.
void BeginFrame(float seconds);
void Reset();

}  // namespace Time
