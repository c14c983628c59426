// The game's only source of chance. The same seed gives the same draws on every machine.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/geometry.h"

namespace Random {

// What tests replace to script the draws.
class Source {
 public:
  virtual ~Source() = default;
  virtual int Int(int from, int to) = 0;  // Called only with from < to.
  virtual float Float(float from, float to) = 0;
};

void Seed(std::uint64_t seed);
void SetSource(std::shared_ptr<Source> source);

// Includes `from` and excludes `to`; an empty range gives `from`.
int Int(int from, int to);

// Includes both ends.
float Float(float from, float to);

// Has a stream of its own, so that making an id never shifts the draws of the rules.
std::string NewGuid();

// For what only looks different each time, such as a shake or a scatter: a stream of its own too, so that the draws
// of the rules are the same whether anything is drawn or not.
float LooksFloat(float from, float to);
Vec2 LooksInsideUnitCircle();

}  // namespace Random
