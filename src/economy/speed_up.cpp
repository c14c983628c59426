/*
 * Turns wait lengths into ticket costs, and theatre levels into seconds.
 */
#include "economy/speed_up.h"

#include "economy/buildings.h"

namespace GameHelper {

// 7200 seconds cost 5, or 2 with `half`.
int GetSpeedUpCost(int num, bool half, const std::string& /*type*/) { return num / (half ? 5400 : 1800) + 1; }

int GetAdvertisementSpeedUpTime(int level) {
  return 1200 + 600 * (level == -1 ? GetBuildingLevel(Building::kTheatre) : level);
}

}  // namespace GameHelper
