// Everything the driver knows about the game itself, as against the engine.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Probe {

// The input lock's count.
int LockCount();

// The class names of the dialogs that are shown, topmost last.
std::vector<std::string> Dialogs();

// What a save would write now; nothing before there is a game.
std::optional<std::string> GameJson();

// What a snapshot would hold now; nothing outside an expedition.
std::optional<std::string> BattleJson();

// Drops what the game keeps in memory between scenes, as the end of the program would.
void ForgetRun();

}  // namespace Probe
