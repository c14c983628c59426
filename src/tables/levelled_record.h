// What affixes and skills have in common: four formulas, worked out at the level in the record's id.
#pragma once

#include <string>

#include "tables/record.h"

struct LevelledRecord : LocalisedRecord {
  std::string int1;
  std::string int2;
  std::string float1;
  std::string float2;

  int GetInt1() const;
  int GetInt2() const;
  float GetFloat1() const;
  float GetFloat2() const;
};
