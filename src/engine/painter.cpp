/*
 * Walks the object tree from the root and appends draw items for what may be visible. Each object
 * gets a copy of its parent's painter with centre, scale, tint and clip worked out anew, so
 * siblings cannot affect one another; only the list is shared. An object's graphics are drawn
 * before its children, which puts the children later in the list.
 */
#include "engine/painter.h"

#include "engine/graphic.h"
#include "engine/object.h"

namespace {

// How far badges, outlines and shadows may reach beyond the rectangle they belong to.
constexpr float kOverhang = 32;
constexpr Color kPressedShade{0.72f, 0.72f, 0.72f, 1};

}  // namespace

void Painter::Paint(const Object& root, DrawList& list) { Painter(list).PaintChild(root); }

void Painter::PaintChild(const Object& object) const {
  if (!object.IsActive()) return;
  Painter own = *this;
  own.centre_ = centre_ + object.CentreInParent() * scale_;
  own.scale_ = scale_ * object.scale;
  own.size_ = object.Size();
  const Rect bounds = own.OnScreen(own.Bounds());
  // This drops the children too, even ones that reach far outside their parent, so it is done only
  // below a clipping object; elsewhere Add tests item by item.
  if (inScrollView_ && bounds.Grown(kOverhang).Intersection(clip_).IsEmpty()) return;

  own.rotation_ = object.rotation;
  own.tint_ = tint_ * object.tint * (object.pressed ? kPressedShade : Colors::kWhite);
  for (const Graphic* graphic : object.Graphics()) graphic->Draw(own);

  // Set after the graphics have drawn, so the object's own rectangle cuts only its children.
  if (object.ClipsChildren()) {
    own.clip_ = clip_.Intersection(bounds);
    own.inScrollView_ = true;
  }
  for (const auto& child : object.Children()) own.PaintChild(*child);
}

Rect Painter::OnScreen(Rect rect) const { return Rect::Around(centre_ + rect.Centre() * scale_, rect.Size() * scale_); }

void Painter::Add(Rect rect, Color color, decltype(DrawItem::what) what) {
  rect = OnScreen(rect);
  color = color * tint_;
  if (color.a <= 0 || rect.IsEmpty() || rect.Grown(kOverhang).Intersection(clip_).IsEmpty()) return;
  list_->push_back({rect, clip_, color, std::move(what)});
}

void Painter::Sprite(Rect rect, Color color, const ::Sprite* sprite, float border) {
  Add(rect, color, DrawSprite{sprite, border, rotation_});
}

void Painter::Box(Rect rect, Color color, float radius, float stroke) {
  Add(rect, color, DrawBox{radius * scale_.y, stroke * scale_.y});
}

void Painter::Text(Rect rect, Color color, DrawText text) {
  text.scale = scale_.y;
  Add(rect, color, std::move(text));
}
