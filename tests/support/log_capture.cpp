/*
 * Copies log lines into public lists through a listener that holds `this`, so the object must
 * outlive its listener, which the destructor removes.
 */
#include "support/log_capture.h"

#include <algorithm>

#include "platform/log.h"

LogCapture::LogCapture() {
  Log::SetListener([this](Log::Level level, const std::string& text) {
    lines.push_back(text);
    if (level != Log::Level::info) problems.push_back(text);
  });
}

LogCapture::~LogCapture() { Log::SetListener({}); }

int LogCapture::Count(std::string_view text) const {
  return std::ranges::count_if(lines, [text](const std::string& line) { return line.find(text) != line.npos; });
}
