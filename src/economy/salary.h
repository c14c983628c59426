// The daily salary.
#pragma once

#include "tables/dict.h"

namespace GameHelper {

bool CanGetSalary();

// Stores and shows the salary; the caller saves.
void RecieveSalary();

// `stage` is the best floor of the endless stage.
DictInt GetSalary(int stage);

}  // namespace GameHelper
