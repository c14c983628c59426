// The shapes of random draw that the town's rules share.
#pragma once

#include <iterator>

#include "platform/random.h"

namespace Chance {

// From 0 to 1, both included.
inline float Roll() { return Random::Float(0, 1); }

// Both ends included.
inline int Between(int low, int high) { return Random::Int(low, high + 1); }

// The list must not be empty.
template <class List>
const auto& Pick(const List& list) {
  return list[Random::Int(0, static_cast<int>(std::size(list)))];
}

}  // namespace Chance
