// The soak: seeded random touches, drags, typing and clock jumps on the real game, watched for faults.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include <memory>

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
  bool jumpOnlySettled = false;         // Clock jumps below wait for a settled run, not one half-way through a turn.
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

class Driver;

// The random player alone, on a game that the caller runs.
class RandomPlayer {
 public:
  RandomPlayer(const RandomPlayOptions& options, Driver& game);
  RandomPlayer(const RandomPlayer&) = delete;
  RandomPlayer& operator=(const RandomPlayer&) = delete;
  ~RandomPlayer();

  // One action of a few frames; what cannot be done throws.
  void Act();
  // How to meet the last action again.
  std::string Where() const;

 private:
  class Impl;
  RandomPlayOptions options_;
  std::unique_ptr<Impl> impl_;
};

// The options file of a player of the seed's language, as the play of that seed has it.
void ChooseLanguage(const std::string& folder, std::uint64_t seed);

// The opening, then the town; from the suspended expedition, back into it.
void BeginPlay(Driver& game, StartPoint from);

// From the town, into the suspended expedition, past whatever the town shows first.
void TakeUpExpedition(Driver& game);
