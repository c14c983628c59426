/*
 * Turns the system's time into seconds on the local calendar by adding the zone's offset once, in
 * SystemNow. After that, dates are plain day counts, and formatting and parsing need no time zone.
 * A source that was set replaces the system's clock in Now alone.
 */
#include "platform/clock.h"

#include <fmt/core.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace Clock {
namespace {

namespace chrono = std::chrono;

std::function<LocalTime()> currentSource;

LocalTime SystemNow() {
  const auto now = chrono::system_clock::now();
  const std::time_t whole = chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&whole, &local);
  // At 12:00 UTC in a zone two hours ahead, this adds 7200 and so reads as 14:00.
  return chrono::duration<double>(now.time_since_epoch()).count() + static_cast<double>(local.tm_gmtoff);
}

chrono::year_month_day Date(int year, int month, int day) { return chrono::year(year) / month / day; }

}  // namespace

LocalTime Now() { return currentSource ? currentSource() : SystemNow(); }

void SetSource(std::function<LocalTime()> source) { currentSource = std::move(source); }

LocalTime Midnight(int year, int month, int day) {
  return static_cast<double>(chrono::sys_days(Date(year, month, day)).time_since_epoch().count()) * kSecondsPerDay;
}

std::string FormatDate(LocalTime time) {
  // Rounds down, not towards zero, so that -1 falls on 1969-12-31 and not on 1970-01-01.
  const chrono::days days(static_cast<chrono::days::rep>(std::floor(time / kSecondsPerDay)));
  const chrono::year_month_day date{chrono::sys_days(days)};
  return fmt::format("{:04}-{:02}-{:02}", int{date.year()}, unsigned{date.month()}, unsigned{date.day()});
}

std::optional<LocalTime> Parse(std::string_view text) {
  constexpr std::string_view kPattern = "0000-00-00T00:00:00";
  constexpr std::size_t kDateLength = 10;
  // Either length stays within the pattern, whose first ten characters are the date alone.
  if (text.size() != kDateLength && text.size() != kPattern.size()) return std::nullopt;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool digit = text[i] >= '0' && text[i] <= '9';
    if (kPattern[i] == '0' ? !digit : text[i] != kPattern[i]) return std::nullopt;
  }

  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  // A date alone fills three fields and leaves the time at 0.
  std::sscanf(std::string(text).c_str(), "%d-%d-%dT%d:%d:%d", &year, &month, &day, &hour, &minute, &second);
  // The pattern lets through any digits; this turns away 2023-02-29 and 24:00:00.
  if (!Date(year, month, day).ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
  return Midnight(year, month, day) + hour * 3600 + minute * 60 + second;
}

}  // namespace Clock
