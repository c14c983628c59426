// A horizontal slider over whole numbers.
#pragma once

#include "engine/graphic.h"
#include "engine/ui/pointer.h"

class Slider : public Graphic, public IPointerHandler {
 public:
  int Max() const { return max_; }
  int Value() const { return value_; }

  // A maximum below the minimum is raised to it.
  void SetRange(int min, int max);
  void SetValue(int value);

  Color trackColor;
  Color fillColor;
  Color knobColor;

  void Build() override;
  void Draw(Painter& painter) const override;
  void OnPointerDown(Vec2 point) override { OnPointerMove(point); }
  void OnPointerMove(Vec2 point) override;
  bool KeepsDrags() const override { return true; }

 private:
  double Span() const { return static_cast<double>(max_) - min_; }

  int min_ = 0;
  int max_ = 1;
  int value_ = 0;
};
