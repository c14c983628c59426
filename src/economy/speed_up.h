// What shortening a wait costs in tickets, and what a video takes off it.
#pragma once

#include <string>

namespace GameHelper {

// For a wait of `num` seconds. Every type of wait costs the same.
int GetSpeedUpCost(int num, bool half, const std::string& type = "");

// Level -1 stands for the theatre's current level.
int GetAdvertisementSpeedUpTime(int level = -1);

}  // namespace GameHelper
