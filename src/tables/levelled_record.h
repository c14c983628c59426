// What affixes and skills have in common: four formulas, worked out at the level in the record's id.
#pragma once

#include <string>
#include <string_view>

#include "tables/record.h"

class TableRow;

struct LevelledRecord : LocalisedRecord {
  std::string int1;
  std::string int2;
  std::string float1;
  std::string float2;

  int GetInt1() const;
  int GetInt2() const;
  float GetFloat1() const;
  float GetFloat2() const;

  // Fills all of the above from a row.
  void Read(const TableRow& row);

  // Turns a copy of a table record into that of one level: numerals after the names, numbers in the descriptions.
  void SetLevel(std::string_view levelledId, int level);
};
