// Keeps the last steps of a run, so that a crash or a hang can say how it came about, and ends a run that hangs.
#pragma once

#include <string>

namespace Watch {

// Notes a step; a note is also progress.
void Note(std::string step);

// Prints the last steps to standard error.
void PrintRecent(const std::string& why);

// Until the end of the program: prints the last steps when a sanitizer stops it, and ends it with status 3 when
// nothing has been noted for three minutes.
void Start();

}  // namespace Watch
