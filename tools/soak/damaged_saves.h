// Damaged save files: each loaded as a player's next start would load it, then every panel of the town opened.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "soak/findings.h"

struct DamagedSavesOptions {
  std::uint64_t seed = 1;
  std::int64_t first = 0;  // The variants first, ..., first + count - 1.
  std::int64_t count = 100;
  std::string startFiles;  // A folder with a folder of files for each start point, named as the start point.
  std::string keep;        // If set, a folder to keep each damaged file in, and the file it was made from.
};

struct DamagedSavesResult {
  std::int64_t variants = 0;
  std::int64_t loaded = 0;
  std::int64_t setAside = 0;
  double seconds = 0;
  std::map<std::string, std::int64_t> byDamage;  // How many variants of each kind of damage.
  Findings findings;
};

// Each variant is made from the seed and its number alone, so that one can be met again by itself.
DamagedSavesResult CheckDamagedSaves(const DamagedSavesOptions& options);
