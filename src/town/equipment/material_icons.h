// The materials that something costs, as a row of icons with amounts.
#pragma once

#include "tables/dict.h"

class Object;

// Inspiration, then the base materials, then whatever else is really needed.
DictInt InCardOrder(const DictInt& materials);

// One icon for each entry, in the dictionary's order.
void ShowMaterials(Object& container, const DictInt& materials);
