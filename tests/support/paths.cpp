/*
 * Hands out the build folder, which the build defines as BUILD_DIR.
 */
#include "support/paths.h"

std::string BuildDir() { return BUILD_DIR; }
