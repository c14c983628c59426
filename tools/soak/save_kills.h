// Kills with SIGKILL a game that is saving, again and again, and checks that each next start loads what was saved.
#pragma once

#include <cstdint>
#include <string>

#include "soak/findings.h"

struct SaveKillsOptions {
  std::uint64_t seed = 1;
  std::int64_t first = 0;
  std::int64_t count = 10;
  std::string startFiles;  // The late game's files, which the first kill starts from.
};

struct SaveKillsResult {
  std::int64_t kills = 0;
  std::int64_t saves = 0;        // That the killed games finished.
  std::int64_t halfWritten = 0;  // Kills that left a file half written beside the save.
  double seconds = 0;
  Findings findings;
};

SaveKillsResult KillWhileSaving(const SaveKillsOptions& options);

// The game that is killed: loads the folder's save, then saves over and over, with a new mark in the game each time,
// and prints each mark once its save is done.
[[noreturn]] void SaveUntilKilled(const std::string& folder, std::uint64_t seed);
