// A vertical scroll view over its object's one child. It follows the finger, coasts, and takes the wheel.
#pragma once

#include <functional>

#include "engine/graphic.h"

class ScrollView : public Graphic {
 public:
  // Called at most once a frame, when the content has moved.
  std::function<void()> onValueChanged;

  Color thumbColor = Colors::kClear;  // The thumb is drawn just right of the view.

  // 0 at the bottom, 1 at the top. A new position holds for the content as it is after the next layout.
  float NormalizedPosition() const;
  void SetNormalizedPosition(float position);
  void ScrollToTop() { SetNormalizedPosition(1); }

  // How far the content's top lies above the view's.
  float Offset() const { return offset_; }
  void SetOffset(float offset);

  bool CanScroll() const { return Range() > 0.5f; }

  // For the pointer. Halt says whether the list was still moving fast.
  bool Halt();
  void BeginDrag(Vec2 point);
  void Drag(Vec2 point);
  void EndDrag();
  void Wheel(float notches);

  void Build() override;
  void Update() override;
  void Draw(Painter& painter) const override;
  void OnLaidOut() override;

 private:
  float Range() const;

  float offset_ = 0;
  float lastFrameOffset_ = 0;
  float speed_ = 0;
  bool dragging_ = false;
  float fingerY_ = 0;
  std::optional<float> wantedPosition_;
};
