// Kills with SIGKILL a game in random play at a random frame, again and again, and checks each next start: the file
// loads, is not set aside, resumes its expedition, and holds goods that the game held since its last state on disk.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/clock.h"
#include "soak/findings.h"
#include "soak/starts.h"

struct PlayKillsOptions {
  StartPoint from = StartPoint::lateGame;
  std::uint64_t seed = 1;
  std::int64_t first = 0;
  std::int64_t count = 10;
  std::int64_t frames =
      3000;                // A kill lands at one of the first this many frames of play, or at the first change after.
  std::string startFiles;  // The start point's files, which the first kill starts from.
};

struct PlayKillsResult {
  std::int64_t kills = 0;
  std::int64_t frames = 0;                       // Played by the killed games.
  std::int64_t saves = 0;                        // Files that they wrote and that were checked as they played.
  std::int64_t resumed = 0;                      // Kills after which the next start took up a suspended expedition.
  std::int64_t atEndings = 0;                    // Kills while an ending or the near-death question was under way.
  std::map<std::string, std::int64_t> killedIn;  // Kills by scene and topmost dialog.
  double seconds = 0;
  Findings findings;
};

PlayKillsResult KillWhilePlaying(const PlayKillsOptions& options);

// Where a kill lands, from its frame on: at that frame, at the first frame in which the goods, the scene or the dialog
// shown changed, or at the first frame of a moment when the game holds goods that no save may lose: an ending or the
// near-death question, team forming with items lent, a gain dialog.
enum class KillAt { frame, change, window };

std::optional<KillAt> ParseKillAt(std::string_view name);  // "frame", "change" or "window".

// The game that is killed: plays from the folder's files and tells, after every frame, the goods it holds when they
// changed and those of its file when it changed; after `frames` frames of play, where `at` says, it tells so and waits
// to be killed.
[[noreturn]] void PlayUntilKilled(const std::string& folder, StartPoint from, std::uint64_t seed, std::int64_t frames,
                                  KillAt at, Clock::LocalTime now);
