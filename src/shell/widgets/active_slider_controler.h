// A value bar whose shown value runs toward its target, with the difference drawn in a second colour.
#pragma once

#include "engine/graphic.h"
#include "engine/ui/pointer.h"
#include "shell/theme/palette.h"

class Label;

// What a value bar looks like in this frame. It is drawn rather than laid out, so a running bar costs no layout.
class BarFace : public Graphic {
 public:
  Color border = Colors::kClear;
  Color space = Colors::kClear;
  Color block1;
  Color block2;
  float block1End = 0;  // As shares of the bar's inside.
  float block2End = 0;

  void Draw(Painter& painter) const override;
};

// It takes the width it is given; give its node a height for a thicker or thinner bar.
class ActiveSliderControler : public Widget, public IPointerHandler {
 public:
  Color borderColor = Palette::kRed;
  Color spaceColor = Colors::kBlack;    // The empty part.
  Color blockColor = Palette::kRed;     // Up to the lower of the shown value and the target.
  Color blockExColor = Palette::kGold;  // From there to the higher.
  bool showText = false;
  bool autoShowText = false;         // showText follows the finger.
  bool autoAdjustSpaceColor = true;  // spaceColor follows blockColor.
  double min = 0;
  double max = 100;

  // The target. The first one that is set shows at once.
  double Value() const { return targetValue_; }
  void SetValue(double value);

  // Sets the range and puts the bar at rest.
  void InitValue(double value, double min, double max);

  // Of the block and the border.
  void SetColor(Color color);

  void Build() override;
  void Update() override;
  void OnPointerEnter() override;
  void OnPointerExit() override;

 private:
  double Clamped(double value) const;
  float Fraction(double value) const;

  Handle<BarFace> face_;
  Handle<Label> Text;
  double targetValue_ = 0;
  double currentValue_ = 0;
  bool firstTime_ = true;
};
