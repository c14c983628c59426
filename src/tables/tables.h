// The table loads with which the town and the expedition begin.
#pragma once

#include "tables/table_error.h"

namespace Tables {

// Rereads all eleven tables in the order they depend on, and makes the blueprints. Throws TableError.
void LoadAll();

}  // namespace Tables
