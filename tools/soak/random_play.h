// The soak: seeded random touches, drags, typing and clock jumps on the real game, watched for faults.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "soak/findings.h"
#include "soak/starts.h"

struct RandomPlayOptions {
  StartPoint from = StartPoint::newGame;
  std::uint64_t seed = 1;
  std::int64_t frames = 100'000;
  double frameBudget = 5.0;             // Seconds of real time that one frame may take.
  int lockFrames = 20 * 30;             // How long the input lock may stay held with no dialog shown.
  std::int64_t restartFrames = 10'000;  // Between two restarts from the files, as a player's next visit.
  std::string startFiles;               // The folder of the start point's files; empty for a new game.
};

struct RandomPlayResult {
  std::int64_t frames = 0;
  std::int64_t actions = 0;
  int restarts = 0;
  double seconds = 0;
  std::map<std::string, std::int64_t> framesInScene;
  std::set<std::string> dialogsSeen;  // Their class names, to show how far the run reached.
  Findings findings;
};

// Plays in a folder of its own. A fault is noted and play goes on, after a restart if the game is stuck.
RandomPlayResult RandomPlay(const RandomPlayOptions& options);
