// A test's own tables: all eleven with every column, and only the rows that the test adds.
//
//   SmallTables tables;
//   tables.Add("equipments", "木剑", {{"穿戴等级", "10"}, {"物攻", "A"}});
//   Tables::LoadAll();
//
// A cell that is not given holds a harmless default (small_tables.cpp), and a name is the row's id. From the start
// "prop" has every curve at 10 + 2 × level and the grades "A" (1), "B" (0.5) and "S" (2), and "materials" has the six
// base materials at a price of 1. As in any table, a later row replaces an earlier one of the same id.
#pragma once

#include <map>
#include <string>

#include "support/temp_folder.h"

class SmallTables {
 public:
  using Cells = std::map<std::string, std::string>;

  // Makes its folder the one that resources are loaded from.
  SmallTables();

  // Throws on a table or a column that does not exist.
  void Add(const std::string& table, const std::string& id, const Cells& cells = {});

  // Adds a row of "prop" with the same cell for all six stats.
  void AddProp(const std::string& id, const std::string& cell);

  // Replaces a table's whole text.
  void Write(const std::string& table, const std::string& csv);

  const TempFolder& Folder() const { return folder_; }

 private:
  TempFolder folder_;
};
