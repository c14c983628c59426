/*
 * Passes each message to the listener or, when none is set, to a coloured spdlog logger on
 * standard error, made when first needed.
 */
#include "platform/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace Log {
namespace {

Listener currentListener;

spdlog::logger& StandardError() {
  static spdlog::logger logger("lanternhold", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
  return logger;
}

}  // namespace

void Write(Level level, const std::string& text) {
  if (currentListener) return currentListener(level, text);
  // Indexed by Level, so the order must match the enum: warning is 1 and gives warn.
  constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
  StandardError().log(kLevels[static_cast<int>(level)], spdlog::string_view_t(text));
}

void SetListener(Listener listener) { currentListener = std::move(listener); }

}  // namespace Log
