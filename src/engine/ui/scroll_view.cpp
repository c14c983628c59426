/*
 * Scrolls the object's first child by drag, wheel, coasting or a requested position. Every one of
 * these goes through SetOffset, which keeps the offset between 0 and Range. Update derives the
 * speed while a finger drags, coasts after it lifts, and reports movement. A requested position
 * waits for OnLaidOut, when the content's height is settled.
 */
#include "engine/ui/scroll_view.h"

#include "engine/frame_time.h"
#include "engine/object.h"
#include "engine/painter.h"

namespace {

// A coasting speed of 1000 is down to 60 after one second, whatever the frame rate.
constexpr float kSpeedLeftAfterASecond = 0.06f;
constexpr float kRestingSpeed = 15;
constexpr float kFastSpeed = 300;
constexpr float kWheelStep = 110;
constexpr float kThumbWidth = 6;
constexpr float kThumbGap = 7;
constexpr float kLeastThumbHeight = 40;

}  // namespace

void ScrollView::Build() {
  GetObject().EditStyle().arrangement = Arrangement::scroll;
  GetObject().catchesPointer = true;
}

// Content 900 high in a view of 600 can move 300; content that fits, or none, gives 0.
float ScrollView::Range() const {
  const Object& view = GetObject();
  return view.ChildCount() > 0 ? std::max(0.0f, view.Child(0).Size().y - view.Size().y) : 0;
}

// A position still waiting for layout is reported as if reached. Otherwise an offset of 75 in a
// range of 300 gives 0.75, and content that cannot scroll counts as at the top.
float ScrollView::NormalizedPosition() const {
  return wantedPosition_.value_or(CanScroll() ? 1 - offset_ / Range() : 1);
}

void ScrollView::SetNormalizedPosition(float position) {
  // Written so that NaN fails the comparison and becomes 0, like a negative position.
  wantedPosition_ = position >= 0 ? std::min(position, 1.0f) : 0;
  speed_ = 0;
  GetObject().InvalidateLayout();
}

void ScrollView::SetOffset(float offset) {
  offset_ = std::clamp(offset, 0.0f, Range());
  if (GetObject().ChildCount() > 0) GetObject().Child(0).position.y = offset_;
}

void ScrollView::OnLaidOut() {
  SetOffset(wantedPosition_ ? (1 - *wantedPosition_) * Range() : offset_);
  wantedPosition_.reset();
}

bool ScrollView::Halt() { return std::abs(std::exchange(speed_, 0.0f)) > kFastSpeed; }

void ScrollView::BeginDrag(Vec2 point) {
  dragging_ = true;
  fingerY_ = point.y;
}

// A finger that moves up from 200 to 230 adds 30 to the offset.
void ScrollView::Drag(Vec2 point) { SetOffset(offset_ + point.y - std::exchange(fingerY_, point.y)); }

void ScrollView::EndDrag() { dragging_ = false; }

void ScrollView::Wheel(float notches) {
  speed_ = 0;
  SetOffset(offset_ - notches * kWheelStep);
}

void ScrollView::Update() {
  const float seconds = Time::Delta();
  if (dragging_) {
    // Smoothed over the last few frames, so that a finger that rests before it lifts leaves the list still.
    if (seconds > 0) speed_ = std::lerp(speed_, (offset_ - lastFrameOffset_) / seconds, std::min(1.0f, 18 * seconds));
  } else if (speed_ != 0) {
    SetOffset(offset_ + speed_ * seconds);
    speed_ *= std::pow(kSpeedLeftAfterASecond, seconds);
    // The exact comparisons work because SetOffset clamps to these very values.
    if (std::abs(speed_) < kRestingSpeed || offset_ == 0 || offset_ == Range()) speed_ = 0;
  }
  // Comes last, since the speed above needs the previous frame's offset.
  if (std::exchange(lastFrameOffset_, offset_) != offset_ && onValueChanged) onValueChanged();
}

void ScrollView::Draw(Painter& painter) const {
  if (!CanScroll()) return;
  const Rect view = painter.Bounds();
  // The divisor is the content's height when it overflows: a view of 600 over 900 gets a thumb of
  // 400.
  const float height = std::max(kLeastThumbHeight, view.h * view.h / (view.h + Range()));
  const float bottom = view.y + (view.h - height) * NormalizedPosition();
  painter.Box({view.Right() + kThumbGap, bottom, kThumbWidth, height}, thumbColor, kThumbWidth);
}
