// What a building gives at a level, as the labelled rows of its panel and of its upgrade question.
#pragma once

#include <string>
#include <vector>

struct BuildingFacts {
  // No rows for an id that is no building.
  static BuildingFacts Of(const std::string& id, int level);

  std::vector<std::string> labels;
  std::vector<std::string> values;
};
