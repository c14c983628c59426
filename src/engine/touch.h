// The fingers on the screen in this frame. A touch's first frame and its last are always two different frames.
#pragma once

#include <vector>

#include "platform/geometry.h"

struct Touch {
  enum class Phase { began, held, ended };

  int finger = 0;
  Phase phase = Phase::began;
  Vec2 position;
};

namespace Touches {

const std::vector<Touch>& All();

// The touch, when there is exactly one; else null.
const Touch* Single();

// For the engine.
std::vector<Touch>& Edit();

}  // namespace Touches
