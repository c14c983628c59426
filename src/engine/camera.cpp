/*
 * Places a world by moving and scaling its root object under a fixed screen, 100 screen units to a
 * world unit, and finds what stands under a screen point. The two conversions are inverses and
 * must change together.
 */
#include "engine/camera.h"

#include "engine/object.h"
#include "engine/painter.h"
#include "platform/resources.h"

namespace {

// Tries later siblings first, since they are drawn on top, and children before their parent; an
// inactive object rules out its whole subtree.
Object* TopmostCollider(Object& object, Vec2 screenPoint) {
  if (!object.IsActive()) return nullptr;
  for (int i = object.ChildCount() - 1; i >= 0; --i) {
    if (Object* hit = TopmostCollider(object.Child(i), screenPoint)) return hit;
  }
  return object.Get<Collider>() && object.ScreenRect().Contains(screenPoint) ? &object : nullptr;
}

}  // namespace

Camera::Camera(Object& world) : world_(world) {
  world_.scale = {kScreenUnitsPerWorldUnit, kScreenUnitsPerWorldUnit};
  SetPosition({});
}

void Camera::SetPosition(Vec2 position) {
  position_ = position;
  world_.position = WorldToScreen({});
}

Vec2 Camera::WorldToScreen(Vec2 point) const {
  return kScreen.Centre() + (point - position_) * kScreenUnitsPerWorldUnit;
}

Vec2 Camera::ScreenToWorld(Vec2 point) const {
  return position_ + (point - kScreen.Centre()) / kScreenUnitsPerWorldUnit;
}

Object* Camera::Raycast(Vec2 screenPoint) const { return TopmostCollider(world_, screenPoint); }

void SpriteRenderer::Draw(Painter& painter) const {
  if (!sprite) return;
  const Rect bounds = painter.Bounds();
  painter.Sprite(bounds.IsEmpty() ? Rect::Around({}, sprite->size / kScreenUnitsPerWorldUnit) : bounds, color, sprite);
}
