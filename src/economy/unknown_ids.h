// A save may name things that the tables lack. They stay in it, in case the tables get them back.
#pragma once

// One warning for each such id in the current game.
void LogUnknownIds();
