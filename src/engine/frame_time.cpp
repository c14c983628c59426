/*
 * Holds the game clock, which moves only when BeginFrame adds a frame's length to it.
 */
#include "engine/frame_time.h"

namespace Time {
namespace {

struct State {
  float delta = 0;
  double now = 0;
  std::int64_t frameCount = 0;
  int targetFrameRate = kNormalFrameRate;
} state;

}  // namespace

float Delta() { return state.delta; }

double Now() { return state.now; }

std::int64_t FrameCount() { return state.frameCount; }

int TargetFrameRate() { return state.targetFrameRate; }

void SetTargetFrameRate(int framesPerSecond) { state.targetFrameRate = framesPerSecond; }

void BeginFrame(float seconds) {
  state.delta = seconds;
  state.now += seconds;
  ++state.frameCount;
}

// Replaces the whole state, so the frame rate cap returns to normal too.
void Reset() { state = {}; }

}  // namespace Time
