// The skills that find things under the fog of the current floor.
#pragma once

// Each point marks one cell as detected, at random among those that qualify.
namespace Detection {

// Hidden monsters that are not disguised.
void FindMonsters(int points);

// Traps, camps and springs on cells not yet opened.
void FindObjects(int points);

// Every spring and abandoned camp, whatever it costs; then monsters, with the points left.
void FindRestThenMonsters(int points);

}  // namespace Detection
