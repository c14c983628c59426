// The game as a whole: what the program and the playtest tool both start.
#pragma once

#include <optional>
#include <string>

namespace Game {

inline constexpr char kTitle[] = "Lanternhold";

// Why the game cannot run as it is installed, in words for the player; nothing when it can.
std::optional<std::string> InstallationFault();

// Makes every scene known to the engine, and installs the stand-in for the ad services.
void RegisterScenes();

// The window is closing: the live scene keeps what a restart should find.
void Quit();

}  // namespace Game
