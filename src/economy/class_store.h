// Which hero classes the player has, which are on offer, and their price.
#pragma once

#include <string>
#include <vector>

namespace GameHelper {

// The bought classes of a role name, or of all roles for "".
std::vector<std::string> GetAvailableMajorIdByType(const std::string& type);
std::vector<std::string> GetMajorsInStore();

// Type 0 is money and type 1 tickets.
int GetMajorBoughtCost(int level, int type);

// Unlocks every class on offer for free, drops those beyond the player's progress, and saves.
void FixMajors();
void DropMajorsBeyondProgress();

}  // namespace GameHelper
