/*
 * Turns one SDL event at a time into at most one game event, with positions converted from window
 * coordinates to screen units. Mouse and touch share Touch, which remembers the pointers that are
 * down and gives each a finger number. Text events keep track of whether an input method is
 * composing, and Key stays silent meanwhile.
 */
#include "platform/input_translator.h"

#include <SDL_clipboard.h>

#include "platform/viewport.h"

namespace {

using Kind = InputEvent::Kind;

std::string Clipboard() {
  char* held = SDL_GetClipboardText();
  const std::string text = held;
  SDL_free(held);
  // Only the first line is pasted: "ab\r\ncd" gives "ab". Without a line break the search returns
  // npos, and the whole text is kept.
  return text.substr(0, text.find_first_of("\r\n"));
}

}  // namespace

std::optional<InputEvent> InputTranslator::Translate(const SDL_Event& event, SDL_Point window) {
  const auto at = [viewport = Viewport(window.x, window.y)](float x, float y) { return viewport.ToUnits({x, y}); };
  // Half a pixel moves the point from the pixel's corner to its centre.
  const auto mouse = [&](Kind kind, int x, int y) { return Touch(kind, std::nullopt, at(x + 0.5f, y + 0.5f)); };
  const auto finger = [&](Kind kind) {
    // SDL gives touch positions as shares of the window, so 0.5 in a window 400 wide is 200.
    return Touch(kind, event.tfinger.fingerId, at(event.tfinger.x * window.x, event.tfinger.y * window.y));
  };

  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      return mouse(event.type == SDL_MOUSEBUTTONDOWN ? Kind::down : Kind::up, event.button.x, event.button.y);
    case SDL_MOUSEMOTION:
      return mouse(Kind::move, event.motion.x, event.motion.y);
    case SDL_MOUSEWHEEL:
      return InputEvent{
          .kind = Kind::wheel, .position = at(event.wheel.mouseX, event.wheel.mouseY), .amount = event.wheel.preciseY};
    case SDL_FINGERDOWN: {
      // A touch pad moves the mouse; its fingers are not on the screen.
      const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(event.tfinger.touchId);
      if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) break;
      return finger(Kind::down);
    }
    case SDL_FINGERMOTION:
      return finger(Kind::move);
    case SDL_FINGERUP:
      return finger(Kind::up);
    case SDL_TEXTINPUT:
      // Committed text ends the composition, so Backspace and Enter reach the game again.
      isComposing_ = false;
      return InputEvent{.kind = Kind::text, .text = event.text.text};
    case SDL_TEXTEDITING:
      // An empty composition means that the input method holds nothing any more.
      isComposing_ = event.edit.text[0] != '\0';
      return InputEvent{.kind = Kind::composing, .text = event.edit.text};
    case SDL_KEYDOWN:
      return Key(event.key.keysym);
  }
  return std::nullopt;
}

std::optional<InputEvent> InputTranslator::Touch(Kind kind, Pointer pointer, Vec2 position) {
  // The mouse is finger 0 and touches count up from 1. A pointer that is already down keeps its
  // number.
  if (kind == Kind::down && kScreen.Contains(position)) fingers_.try_emplace(pointer, pointer ? ++lastFinger_ : 0);
  const auto finger = fingers_.find(pointer);
  // A move or release whose press was not taken is dropped, so hovering and presses begun in the
  // letterbox report nothing. A drag that leaves the screen goes on, since only the press must be
  // inside.
  if (finger == fingers_.end()) return std::nullopt;
  const InputEvent event{.kind = kind, .position = position, .finger = finger->second};
  // Erased only after the event has copied the finger's number from the entry.
  if (kind == Kind::up) fingers_.erase(finger);
  return event;
}

std::optional<InputEvent> InputTranslator::Key(const SDL_Keysym& key) const {
  if (isComposing_) return std::nullopt;  // The keys are the input method's.
  if (key.sym == SDLK_BACKSPACE) return InputEvent{.kind = Kind::backspace};
  if (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) return InputEvent{.kind = Kind::enter};
  // A paste arrives as typed text, so its receiver needs no case for it.
  if (key.sym == SDLK_v && (key.mod & KMOD_CTRL)) return InputEvent{.kind = Kind::text, .text = Clipboard()};
  return std::nullopt;
}
