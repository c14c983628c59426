// The wall clock, as the local date and time that the player sees.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Clock {

// Seconds since 1970-01-01 00:00 on the local calendar, where every day has 86,400 of them.
using LocalTime = double;

inline constexpr double kSecondsPerDay = 86400;

LocalTime Now();

// An empty source goes back to the system's clock.
void SetSource(std::function<LocalTime()> source);

LocalTime Midnight(int year, int month, int day);

// "yyyy-MM-dd".
std::string FormatDate(LocalTime time);

// Reads "yyyy-MM-dd" as the midnight that starts that day, or "yyyy-MM-ddTHH:mm:ss".
std::optional<LocalTime> Parse(std::string_view text);

}  // namespace Clock
