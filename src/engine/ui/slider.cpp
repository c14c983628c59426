/*
 * Keeps a whole number within a range, draws it as a knob on a track, and sets it from the
 * finger's horizontal position, with drawing and input both keeping the knob's centre half a knob
 * from either end.
 */
#include "engine/ui/slider.h"

#include "engine/object.h"
#include "engine/painter.h"

namespace {

constexpr float kKnobSize = 44;
constexpr float kTrackHeight = 16;

}  // namespace

void Slider::SetRange(int min, int max) {
  min_ = min;
  // A maximum below the minimum is raised to it, because std::clamp needs ordered bounds.
  max_ = std::max(min, max);
  SetValue(value_);
}

void Slider::SetValue(int value) { value_ = std::clamp(value, min_, max_); }

void Slider::Build() { GetObject().catchesPointer = true; }

void Slider::Draw(Painter& painter) const {
  const Rect track = Rect::Around({}, {painter.Bounds().w, kTrackHeight});
  const auto share = static_cast<float>(Span() > 0 ? (static_cast<double>(value_) - min_) / Span() : 1);
  // On a track 400 wide the centre runs from 22 to 378.
  const float knob = kKnobSize / 2 + (track.w - kKnobSize) * share;
  painter.Box(track, trackColor, kTrackHeight);
  painter.Box({track.x, track.y, knob, track.h}, fillColor, kTrackHeight);
  painter.Box(Rect::Around({track.x + knob, 0}, {kKnobSize, kKnobSize}), knobColor, kKnobSize);
  painter.Box(Rect::Around({track.x + knob, 0}, {kKnobSize, kKnobSize}), fillColor, kKnobSize, 5);
}

void Slider::OnPointerMove(Vec2 point) {
  const Rect rect = GetObject().ScreenRect();
  // Without room to travel, the division below would be by zero or a negative width.
  if (rect.w <= kKnobSize) return;
  const float share = std::clamp((point.x - rect.x - kKnobSize / 2) / (rect.w - kKnobSize), 0.0f, 1.0f);
  SetValue(static_cast<int>(std::round(min_ + Span() * share)));
}
