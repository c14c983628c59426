// Runs the active scene one frame at a time: input in, a draw list out. There is one engine at a time.
#pragma once

#include <deque>
#include <string>

#include "engine/ui/pointer.h"
#include "platform/draw_list.h"
#include "platform/input.h"

class Engine {
 public:
  // Builds the first scene, which must be registered.
  explicit Engine(const std::string& firstScene);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  // Takes effect in the next frame, or a later one when the same finger has already landed or lifted in that.
  void Post(InputEvent event);

  void RunFrame(float seconds);

  // What the last frame looks like.
  const DrawList& Picture() const { return picture_; }

 private:
  void ReadInput();
  bool Apply(const InputEvent& event);

  std::deque<InputEvent> events_;
  Pointer pointer_;
  DrawList picture_;
};
