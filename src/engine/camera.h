// The camera that looks at a scene's world, and the sprites and colliders that stand in it.
#pragma once

#include "engine/graphic.h"

struct Sprite;

inline constexpr float kScreenUnitsPerWorldUnit = 100;

// World objects are not laid out: they are placed by `position` and sized by SetSize, both in world units.
class Camera {
 public:
  explicit Camera(Object& world);

  // The world point at the centre of the screen.
  Vec2 Position() const { return position_; }
  void SetPosition(Vec2 position);

  Vec2 WorldToScreen(Vec2 point) const;
  Vec2 ScreenToWorld(Vec2 point) const;

  // The topmost active object with a Collider under a screen point, or null.
  Object* Raycast(Vec2 screenPoint) const;

 private:
  Object& world_;
  Vec2 position_;
};

// Fills its object's size; without one, a pixel of the sprite covers one screen unit.
class SpriteRenderer : public Graphic {
 public:
  explicit SpriteRenderer(const Sprite* sprite = nullptr) : sprite(sprite) {}

  void Draw(Painter& painter) const override;

  const Sprite* sprite;
  Color color;
};

// Lets rays hit its object's rectangle.
class Collider : public Component {};
