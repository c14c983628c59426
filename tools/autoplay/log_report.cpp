/*
 * Folds the game's log into one entry per distinct warning or error and turns the entries into
 * report lines. Collect drains the driver's log and stamps new entries with the current stage, so
 * it has to run before the caller moves stage on. Lines and Count only read what has been
 * gathered.
 */
#include "autoplay/log_report.h"

#include <fmt/core.h>

#include <algorithm>

#include "playtest/driver.h"

namespace Autoplay {
namespace {

std::string Plural(int count, const char* one, const char* many) {
  return fmt::format("{} {}", count, count == 1 ? one : many);
}

// Anything but error reads as "warning", which holds because Collect drops info lines.
const char* NameOf(Log::Level level) { return level == Log::Level::error ? "error" : "warning"; }

}  // namespace

void LogReport::Collect(Driver& game) {
  for (auto& [level, text] : game.TakeLog()) {
    if (level == Log::Level::info) continue;
    // Level is part of the match, so one text logged at both levels makes two entries.
    const auto same = [&](const Entry& entry) { return entry.level == level && entry.text == text; };
    const auto entry = std::ranges::find_if(entries_, same);
    if (entry != entries_.end()) {
      ++entry->count;
    } else {
      entries_.push_back({.level = level, .text = std::move(text), .count = 1, .firstStage = stage});
    }
  }
  // The same lines again, without their level; a long campaign would keep every one of them.
  game.TakeProblems();
}

int LogReport::Count(Log::Level level) const {
  int count = 0;
  for (const Entry& entry : entries_) {
    if (entry.level == level) count += entry.count;
  }
  return count;
}

std::vector<std::string> LogReport::Lines() const {
  const int warnings = Count(Log::Level::warning);
  const int errors = Count(Log::Level::error);
  // Three equal warnings and one error give "3 warnings and 1 error, 2 distinct:".
  if (warnings + errors == 0) return {"the game logged no warning and no error"};
  std::vector<std::string> lines{
      fmt::format("the game logged {} and {}, {} distinct:", Plural(warnings, "warning", "warnings"),
                  Plural(errors, "error", "errors"), entries_.size())};
  for (const Entry& entry : entries_) {
    lines.push_back(fmt::format("  {}, {}, first at {}: {}", NameOf(entry.level), Plural(entry.count, "time", "times"),
                                entry.firstStage, entry.text));
  }
  return lines;
}

}  // namespace Autoplay
