// What ends the load of a table.
#pragma once

#include <stdexcept>

// The message names the file, and the row and column where there is one. Rows count from 1 at the header.
class TableError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
