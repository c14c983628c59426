// Pictures and plain shapes on the canvas. Neither asks for room: their objects are given a size.
#pragma once

#include "engine/graphic.h"

struct Sprite;

class Image : public Graphic {
 public:
  explicit Image(const Sprite* sprite = nullptr) : sprite(sprite) {}

  void Draw(Painter& painter) const override;

  const Sprite* sprite;
  Color color;
  bool stretch = false;  // Otherwise the sprite keeps its shape, centred.
  float border = 0;      // A stretched sprite keeps this many pixels at each edge unstretched, as a frame.
};

// A rectangle with round corners and, if it has a colour, an edge.
class Box : public Graphic {
 public:
  explicit Box(Color color = Colors::kWhite, float radius = 0) : color(color), radius(radius) {}

  void Draw(Painter& painter) const override;

  Color color;
  float radius;
  Color edgeColor = Colors::kClear;
  float edgeWidth = 2;
};
