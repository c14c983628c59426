// Collects the log while a test runs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class LogCapture {
 public:
  LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  ~LogCapture();

  // How many lines hold `text`.
  int Count(std::string_view text) const;

  std::vector<std::string> lines;
  std::vector<std::string> problems;  // The warnings and errors among them.
};
