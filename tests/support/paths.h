// Where the tests find what was built from the project.
#pragma once

#include <string>

std::string BuildDir();
