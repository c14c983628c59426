// Turns SDL's mouse, touch and keyboard events into the game's.
#pragma once

#include <SDL_events.h>

#include <map>
#include <optional>

#include "platform/input.h"

class InputTranslator {
 public:
  // `window` is the window's size, in the coordinates of its mouse events.
  std::optional<InputEvent> Translate(const SDL_Event& event, SDL_Point window);

 private:
  // A touch screen's finger, or nothing for the mouse.
  using Pointer = std::optional<SDL_FingerID>;

  std::optional<InputEvent> Touch(InputEvent::Kind kind, Pointer pointer, Vec2 position);
  std::optional<InputEvent> Key(const SDL_Keysym& key) const;

  std::map<Pointer, int> fingers_;  // Those that went down on the screen, not in the letterbox.
  int lastFinger_ = 0;
  bool isComposing_ = false;
};
