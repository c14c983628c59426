// A number or a word that floats up from a unit and fades: damage, healing, a miss.
#pragma once

#include <string>

#include "engine/object.h"

class Label;

class FlyText : public Widget {
 public:
  // Starts it at `startPoint` on the screen, under `layer` (a part of the canvas).
  static FlyText& Create(Object& layer, Vec2 startPoint, std::string text, Color color, bool crt);

  std::string text;
  Vec2 startPoint;
  bool crt = false;
  Color color;
  float timer = 1.5f;
  Vec2 d;

  void Build() override;
  void Start() override;
  void Update() override;

 private:
  Handle<Label> goText;
};
