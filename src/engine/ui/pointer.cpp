/*
 * Turns finger and wheel input into calls on one pressed handler and one scroll view. Down picks
 * both, Move may pass the press to the scroll view once the finger has travelled far enough, and
 * Up ends the press and may click. One finger is followed at a time, and others are ignored until
 * it lifts.
 */
#include "engine/ui/pointer.h"

#include "engine/scene.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"

namespace {

Object* Topmost(Object& object, Vec2 point) {
  if (!object.IsActive()) return nullptr;
  // Outside a clipping object nothing below it can be hit, not even by a touch margin.
  if (object.ClipsChildren() && !object.ScreenRect().Contains(point)) return nullptr;
  // One's own rectangle counts before a neighbour's margin.
  Object* near = nullptr;
  for (int i = object.ChildCount() - 1; i >= 0; --i) {
    Object* hit = Topmost(object.Child(i), point);
    if (!hit) continue;
    // A neighbour's margin hit found earlier, and so lying in front, yields only to an object that
    // has a margin itself. A direct hit on one without a margin, such as a panel behind a button,
    // leaves the touch to the neighbour.
    if (hit->ScreenRect().Contains(point)) return near && hit->touchMargin == 0 ? near : hit;
    if (!near) near = hit;
  }
  if (near) return near;
  return object.catchesPointer && object.ScreenRect().Grown(object.touchMargin).Contains(point) ? &object : nullptr;
}

// The nearest scroll view that has something to scroll; failing that, the nearest.
ScrollView* ScrollViewAbove(const Object* object) {
  ScrollView* nearest = object ? object->GetInParents<ScrollView>() : nullptr;
  if (!nearest || nearest->CanScroll()) return nearest;
  // Searches on from the view's parent, so a short list inside a long page scrolls the page.
  ScrollView* outer = ScrollViewAbove(nearest->GetObject().Parent());
  return outer && outer->CanScroll() ? outer : nearest;
}

}  // namespace

Object* Pointer::HitTest(Vec2 point) { return Topmost(Scene::Active().Canvas(), point); }

Object* Pointer::HandlerAt(Vec2 point) {
  Object* object = HitTest(point);
  while (object && !object->Get<IPointerHandler>()) object = object->Parent();
  return object;
}

void Pointer::Down(int finger, Vec2 point) {
  if (finger_) return;
  finger_ = finger;
  start_ = point;
  dragging_ = false;
  InputField::DropFocus();

  pressed_ = HandlerAt(point);
  scrollView_ = ScrollViewAbove(HitTest(point));
  // A touch that stops a fast list is not meant for the row it happens to land on.
  if (scrollView_ && scrollView_->Halt()) pressed_ = nullptr;
  if (IPointerHandler* handler = PressedHandler()) {
    // With no scroll view set, Move can never turn this press into a scroll.
    if (handler->KeepsDrags()) scrollView_ = nullptr;
    SetInside(true);
    handler->OnPointerDown(point);
  }
}

void Pointer::Move(int finger, Vec2 point) {
  if (finger != finger_) return;
  if (scrollView_ && !dragging_ && (point - start_).Length() > kDragDistance) {
    dragging_ = true;
    // Clears `pressed_`, so lifting the finger after a scroll does not click.
    EndPress();
    // Begins at the landing point, not the current one, so the Drag below also makes up the
    // distance covered before the threshold.
    scrollView_->BeginDrag(start_);
  }
  if (scrollView_ && dragging_) scrollView_->Drag(point);
  if (pressed_ && pressed_->IsActiveInScene()) {
    SetInside(HandlerAt(point) == pressed_.Get());
    PressedHandler()->OnPointerMove(point);
  }
}

void Pointer::Up(int finger, Vec2 point) {
  if (finger != finger_) return;
  finger_.reset();
  if (scrollView_ && dragging_) scrollView_->EndDrag();
  // Looked up before EndPress clears `pressed_`, but called after it, so that OnPointerUp comes
  // before OnPointerClick.
  IPointerHandler* clicked = pressed_ && HandlerAt(point) == pressed_.Get() ? PressedHandler() : nullptr;
  EndPress();
  if (clicked) clicked->OnPointerClick();
}

void Pointer::Wheel(Vec2 point, float notches) {
  if (ScrollView* view = ScrollViewAbove(HitTest(point))) view->Wheel(notches);
}

IPointerHandler* Pointer::PressedHandler() const { return pressed_ ? pressed_->Get<IPointerHandler>() : nullptr; }

void Pointer::SetInside(bool inside) {
  IPointerHandler* handler = PressedHandler();
  // Stores the new state even without a handler, and reports only a change.
  if (std::exchange(inside_, inside) == inside || !handler) return;
  inside ? handler->OnPointerEnter() : handler->OnPointerExit();
}

void Pointer::EndPress() {
  if (IPointerHandler* handler = PressedHandler()) handler->OnPointerUp();
  // Must come before `pressed_` is cleared, since SetInside finds the handler through it.
  SetInside(false);
  pressed_ = nullptr;
}
