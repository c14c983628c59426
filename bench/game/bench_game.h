// The games that the benchmarks measure, each reached by touch through the playtest driver, and the timing of frames.
#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

#include "playtest/driver.h"

// A folder of its own on the same disk as the program, emptied.
std::string FreshFolder(const std::string& name);

// A copy of the shipped assets whose equipment table holds every item ten times over, under other names.
std::string TenfoldAssets();

class BenchGame : public Driver {
 public:
  // A game in a fresh save folder, on the shipped assets unless others are given.
  explicit BenchGame(const std::string& name, const std::string& assets = "", std::uint64_t seed = 1);

  // A new game with the tutorial declined, taken to the middle of the campaign by the market's quick start.
  void StartLateTown();

  // Every item in every quality, and every material up to what storage holds.
  void FillStorage();

  // Opens team forming for the first stage not cleared, and waits until the candidates have come.
  void HireForNextStage();

  // Drags across a list: down, up and back, with rests, each action a frame.
  using Action = std::function<void()>;
  std::vector<Action> ScrollThrough(const Rect& list, int drags);
  std::vector<Action> Idle(int frames);
};

// Runs the actions in turn, one an iteration, and reports the frames' median and 99th percentile as counters, in
// milliseconds and in shares of a 1/30 s frame.
void TimeFrames(benchmark::State& state, const std::vector<BenchGame::Action>& actions);
