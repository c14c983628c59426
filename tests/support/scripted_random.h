// Makes the game's random draws the ones a test names.
#pragma once

#include <algorithm>
#include <deque>
#include <memory>

#include "platform/random.h"

class ScriptedRandom : public Random::Source {
 public:
  static std::shared_ptr<ScriptedRandom> Install() {
    auto source = std::make_shared<ScriptedRandom>();
    Random::SetSource(source);
    return source;
  }

  int Int(int from, int to) override { return std::clamp(Next(ints, from), from, to - 1); }
  float Float(float from, float to) override { return from + (to - from) * Next(shares, defaultShare); }

  std::deque<int> ints;      // The next integer draws; then each is the lowest of its range.
  std::deque<float> shares;  // The next float draws, as shares of their ranges; then `defaultShare`.
  float defaultShare = 0.5f;

 private:
  template <class T>
  static T Next(std::deque<T>& script, T otherwise) {
    if (script.empty()) return otherwise;
    const T value = script.front();
    script.pop_front();
    return value;
  }
};
