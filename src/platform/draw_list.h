// One frame's picture as plain data, back to front. Two equal lists look the same, so the second need not be drawn.
#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/color.h"
#include "platform/fonts.h"
#include "platform/geometry.h"

struct Sprite;

// Stretched over the rectangle.
struct DrawSprite {
  const Sprite* sprite = nullptr;
  float border = 0;    // Above 0 the sprite is a frame: this many pixels at each edge keep their size, one unit each.
  float rotation = 0;  // Degrees, anticlockwise about the centre.

  friend bool operator==(const DrawSprite&, const DrawSprite&) = default;
};

// A rectangle with round corners; the radius is cut to half the shorter side.
struct DrawBox {
  float radius = 0;
  float stroke = 0;  // Above 0 only an edge this wide is drawn, inside the rectangle.

  friend bool operator==(const DrawBox&, const DrawBox&) = default;
};

// One line, centred in the rectangle: its width is the measured one, and capitals sit in the middle of its height.
struct DrawText {
  std::shared_ptr<const std::string> text;  // Compared by address: a label keeps it for as long as it is unchanged.
  Font font;
  float scale = 1;    // Of an animation; the rectangle is already scaled.
  float outline = 0;  // Above 0 the glyphs are drawn this much fatter, to go under the plain ones.
  bool traditional = false;

  friend bool operator==(const DrawText&, const DrawText&) = default;
};

struct DrawItem {
  Rect rect;
  Rect clip = kScreen;
  Color color;
  std::variant<DrawSprite, DrawBox, DrawText> what;

  friend bool operator==(const DrawItem&, const DrawItem&) = default;
};

using DrawList = std::vector<DrawItem>;
