// A uniform draw from a list.
#pragma once

#include <iterator>

#include "platform/random.h"

// The list must not be empty.
template <class List>
auto DrawFrom(const List& list) {
  return list[Random::Int(0, static_cast<int>(std::size(list)))];
}
