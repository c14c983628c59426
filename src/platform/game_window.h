// The desktop window: it shows draw lists and reports what the player does.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/draw_list.h"
#include "platform/input.h"

class GameWindow {
 public:
  // Null when there is no display to open it on; `error` then says why.
  static std::unique_ptr<GameWindow> Open(const std::string& title, std::string& error);

  virtual ~GameWindow() = default;

  // What the player did since the last call. Never waits.
  virtual std::vector<InputEvent> Poll() = 0;

  // The player closed the window, or the system asked the game to end.
  virtual bool IsClosed() const = 0;

  // Draws nothing when the list looks like the last one or the window is minimised.
  virtual void Show(const DrawList& list) = 0;

  // Keys become text only while a field is being edited; an input method opens beside it.
  virtual void SetTextField(std::optional<Rect> field) = 0;
};
