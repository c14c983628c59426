// What the game logged over a campaign: each distinct warning and error once, with how often it came and the stage
// that the campaign was playing or readying for when it first came, so that a run which logs a fault does not look
// clean.
#pragma once

#include <string>
#include <vector>

#include "platform/log.h"

class Driver;

namespace Autoplay {

class LogReport {
 public:
  // The stage that the campaign plays or readies for, which the lines collected next are put down to.
  std::string stage = "the start";

  // Takes what the game logged since the last call.
  void Collect(Driver& game);

  int Count(Log::Level level) const;

  // A heading with the counts, then a line for each distinct warning and error, in the order they first came:
  // "  warning, 3 times, first at stage 4: text".
  std::vector<std::string> Lines() const;

 private:
  struct Entry {
    Log::Level level;
    std::string text;
    int count = 0;
    std::string firstStage;
  };
  std::vector<Entry> entries_;
};

}  // namespace Autoplay
