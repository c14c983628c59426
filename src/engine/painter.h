// Turns a tree of objects into a draw list.
#pragma once

#include "platform/draw_list.h"

class Object;

// Graphics draw in their object's own units, with the origin at its centre.
class Painter {
 public:
  static void Paint(const Object& root, DrawList& list);

  // The object's whole rectangle.
  Rect Bounds() const { return Rect::Around({}, size_); }

  void Sprite(Rect rect, Color color, const ::Sprite* sprite, float border = 0);
  void Box(Rect rect, Color color, float radius, float stroke = 0);
  void Text(Rect rect, Color color, DrawText text);

 private:
  explicit Painter(DrawList& list) : list_(&list) {}

  void PaintChild(const Object& object) const;
  Rect OnScreen(Rect rect) const;
  void Add(Rect rect, Color color, decltype(DrawItem::what) what);

  DrawList* list_;
  Vec2 centre_;
  Vec2 scale_{1, 1};
  Vec2 size_;
  float rotation_ = 0;
  Color tint_;
  Rect clip_ = kScreen;
  bool inScrollView_ = false;
};
