// Where the tests find the project and what was built from it.
#pragma once

#include <string>

std::string SourceDir();
std::string BuildDir();
