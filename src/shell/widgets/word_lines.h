// Fills a list with the words of a unit or a floor.
#pragma once

#include <string>
#include <vector>

#include "combat/buff.h"

class Object;

// One WordCtrl for each standing word, then one for each buff with the turns that it has left.
void BindWordLines(Object& container, const std::vector<std::string>& words, const std::vector<Buff>& buffs);
