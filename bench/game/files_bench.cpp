// Saving a late game, against writing and flushing the same two files; reloading the tables; a year's catching up.

#include <fcntl.h>
#include <unistd.h>

#include "economy/game_data.h"
#include "game/bench_game.h"
#include "options/game_option.h"
#include "options/player_files.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "tables/tables.h"

namespace {

constexpr int kRepeats = 40;
constexpr int kSaves = 200;  // A flush takes as long as the disk wants, so saves are timed many times.

// A late game with a full storage, saved once. There is one driver at a time, so each benchmark makes its own.
struct LateGame : BenchGame {
  LateGame() : BenchGame("late") {
    StartLateTown();
    FillStorage();
    Step();
    GameData::Save();
  }
};

void Save(benchmark::State& state) {
  const LateGame game;
  for (auto _ : state) {
    if (!GameData::Save()) state.SkipWithError("the save failed");
  }
}

// The least a save can cost: the same bytes, written and flushed to two files beside the save.
void WriteAndFlush(benchmark::State& state) {
  const LateGame game;
  const std::string files[] = {GameData::kFileName, GameOption::kFileName};
  std::vector<std::pair<std::string, std::string>> copies;
  for (const std::string& name : files) {
    const std::optional<std::string> text = Files::Read(PlayerFiles::Path(name));
    if (!text) return state.SkipWithError("no save to copy");
    copies.emplace_back(PlayerFiles::Path(name + ".copy"), *text);
  }
  for (auto _ : state) {
    for (const auto& [path, text] : copies) {
      const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
      if (file < 0 || write(file, text.data(), text.size()) != static_cast<ssize_t>(text.size()) || fsync(file) != 0) {
        state.SkipWithError("cannot write the copy");
      }
      if (file >= 0) close(file);
    }
  }
}

void ReloadTables(benchmark::State& state) {
  const LateGame game;
  for (auto _ : state) Tables::LoadAll();
}

// The first step of the clock after a year away, from the late game's save.
void CatchUpYear(benchmark::State& state) {
  constexpr double kYear = 365 * Clock::kSecondsPerDay;
  LateGame game;
  for (auto _ : state) {
    state.PauseTiming();
    GameData::Load();
    game.Skip(kYear);
    state.ResumeTiming();
    GameData::Go();
    state.PauseTiming();
    game.Skip(-kYear);
    state.ResumeTiming();
  }
}

const bool registered = [] {
  benchmark::RegisterBenchmark("save/late_game", Save)->Iterations(kSaves)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("save/write_and_flush", WriteAndFlush)
      ->Iterations(kSaves)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("tables/reload_all", ReloadTables)->Iterations(kRepeats)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("clock/catch_up_a_year", CatchUpYear)
      ->Iterations(kRepeats)
      ->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace
