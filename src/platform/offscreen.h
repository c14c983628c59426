// The game's renderer with no window, for screenshots and tests.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/draw_list.h"

class Offscreen {
 public:
  explicit Offscreen(int width = kScreen.w, int height = kScreen.h);
  ~Offscreen();

  // Gives the number of pixels that had to be redrawn.
  int Draw(const DrawList& list);

  // 0xRRGGBB, counting from the top left.
  std::uint32_t PixelAt(int x, int y) const;

  [[nodiscard]] bool SavePng(const std::string& file) const;

 private:
  struct Target;
  std::unique_ptr<Target> target_;
};
