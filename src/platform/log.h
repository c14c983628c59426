// The debug log: standard error, unless a tool or a test listens instead.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <utility>

namespace Log {

enum class Level { info, warning, error };
using Listener = std::function<void(Level, const std::string&)>;

void Write(Level level, const std::string& text);

// An empty listener goes back to standard error.
void SetListener(Listener listener);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Log
