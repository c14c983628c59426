// Pointer events: from the first finger to the topmost object that catches it, then up to the nearest handler.
#pragma once

#include <optional>

#include "engine/handle.h"
#include "platform/geometry.h"

class Object;
class ScrollView;

// Mixed into a component. Its object, or one below it, must have `catchesPointer` set.
class IPointerHandler {
 public:
  virtual ~IPointerHandler() = default;

  virtual void OnPointerDown(Vec2 /*point*/) {}
  virtual void OnPointerMove(Vec2 /*point*/) {}
  virtual void OnPointerEnter() {}
  virtual void OnPointerExit() {}

  // The press is over: the finger lifted, or a scroll view took it.
  virtual void OnPointerUp() {}

  // The finger lifted where it landed, without having scrolled anything. Follows OnPointerUp.
  virtual void OnPointerClick() {}

  // True keeps the scroll views above it from taking its drags.
  virtual bool KeepsDrags() const { return false; }
};

class Pointer {
 public:
  // A finger that has moved farther than this is dragging.
  static constexpr float kDragDistance = 12;

  // The topmost object of the canvas that catches a touch at a screen point, or null.
  static Object* HitTest(Vec2 point);

  // The object whose handler would get that touch, or null.
  static Object* HandlerAt(Vec2 point);

  void Down(int finger, Vec2 point);
  void Move(int finger, Vec2 point);
  void Up(int finger, Vec2 point);
  void Wheel(Vec2 point, float notches);

 private:
  IPointerHandler* PressedHandler() const;
  void SetInside(bool inside);
  void EndPress();

  std::optional<int> finger_;
  Vec2 start_;
  Handle<Object> pressed_;
  bool inside_ = false;
  Handle<ScrollView> scrollView_;
  bool dragging_ = false;
};
