// Text on the canvas. It wraps or shrinks to fit and is never cut; a setter that changes nothing costs nothing.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphic.h"
#include "platform/fonts.h"

class Label : public Graphic {
 public:
  static constexpr int kLeastFontSize = 19;

  const std::string& Text() const { return text_; }
  void SetText(std::string_view text);

  Font GetFont() const { return font_; }
  void SetFont(Font font);

  // Such a label shrinks to stay on one line, and wraps only at the least size. Others wrap first.
  void SetOneLine(bool oneLine);

  // Its text does not fit its rectangle, even at the least size.
  bool Overflows() const { return overflows_; }

  Color color;
  Align align = Align::start;
  Color outlineColor = Colors::kClear;
  float outlineWidth = 3;
  Color shadowColor = Colors::kClear;

  void Draw(Painter& painter) const override;
  Extent MeasureWidth() override;
  float MeasureHeight(float width) override;
  void OnLaidOut() override;

 private:
  struct Line {
    std::shared_ptr<const std::string> text;
    float width = 0;
  };

  Vec2 InnerSize() const;
  void DrawLines(Painter& painter, Color lineColor, float outline, Vec2 offset) const;

  std::string text_;
  Font font_;
  bool oneLine_ = false;

  std::vector<Line> lines_;
  Font fittedFont_;
  bool overflows_ = false;
};
