// What the player did, in screen units.
#pragma once

#include <string>

#include "platform/geometry.h"

struct InputEvent {
  enum class Kind {
    down,  // `finger` at `position`; the left mouse button is finger 0.
    move,  // Only while that finger is down.
    up,
    wheel,      // `amount` notches at `position`; positive scrolls towards the top.
    text,       // `text` was typed or committed by an input method.
    composing,  // `text` is what an input method holds so far.
    backspace,
    enter,
  };

  Kind kind = Kind::down;
  Vec2 position;
  int finger = 0;
  float amount = 0;
  std::string text;
};
