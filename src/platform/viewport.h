// Where the screen lies in a window: as large as fits, and centred.
#pragma once

#include <SDL_rect.h>

#include <algorithm>
#include <cmath>

#include "platform/geometry.h"

// Pixels count from the window's top left, y down.
struct Viewport {
  Viewport(int width, int height)
      : scale(std::min(std::max(width, 1) / kScreen.w, std::max(height, 1) / kScreen.h)),
        origin{std::round((width - kScreen.w * scale) / 2), std::round((height - kScreen.h * scale) / 2)} {}

  static int Snap(float pixels) {
    constexpr float kFar = 1 << 20;
    return static_cast<int>(std::floor(std::fmin(std::fmax(pixels, -kFar), kFar) + 0.5f));
  }

  Vec2 ToPixels(Vec2 point) const { return origin + Vec2{point.x, kScreen.h - point.y} * scale; }

  // Each edge snaps by itself, so rectangles that touch still do, with no gap and no overlap.
  SDL_Rect ToPixels(const Rect& rect) const {
    const Vec2 from = ToPixels(Vec2{rect.x, rect.Top()});
    const Vec2 to = ToPixels(Vec2{rect.Right(), rect.y});
    return {Snap(from.x), Snap(from.y), Snap(to.x) - Snap(from.x), Snap(to.y) - Snap(from.y)};
  }

  Vec2 ToUnits(Vec2 pixel) const {
    const Vec2 fromTopLeft = (pixel - origin) / scale;
    return {fromTopLeft.x, kScreen.h - fromTopLeft.y};
  }

  float scale;  // Pixels per unit.
  Vec2 origin;
};
