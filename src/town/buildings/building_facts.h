// What a building gives at a level, as the labelled rows of its panel and of its upgrade question.
#pragma once

#include <string>
#include <vector>

struct BuildingFacts {
  // The panel names the workshop's rows in the player's language, and puts a producer's stock before its cap.
  enum class Where { upgrade, panel };

  // No rows for an id that is no building.
  static BuildingFacts Of(const std::string& id, int level, Where where = Where::upgrade);

  std::vector<std::string> labels;
  std::vector<std::string> values;
};
