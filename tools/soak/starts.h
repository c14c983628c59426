// The points in a game that the soak tools start from, and the files that a player at each of them has.
#pragma once

#include <optional>
#include <string>
#include <string_view>

enum class StartPoint { newGame, lateGame, expedition };

inline constexpr StartPoint kStartPoints[] = {StartPoint::newGame, StartPoint::lateGame, StartPoint::expedition};

std::optional<StartPoint> ParseStartPoint(std::string_view name);  // "new", "late" or "expedition".
std::string_view NameOf(StartPoint point);

// Plays to that point with the playtest driver and leaves the save and the options in `folder`: a game just begun
// and saved, one far into the campaign with every building, line, rack, quest and sweep busy, or that late game
// with a party left half-way through a dungeon. The same every time, so that a run from there can be met again.
void PlayTo(StartPoint point, const std::string& folder);
