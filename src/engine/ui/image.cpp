/*
 * Draws sprites and edged boxes within their object's bounds.
 */
#include "engine/ui/image.h"

#include "engine/painter.h"
#include "platform/resources.h"

void Image::Draw(Painter& painter) const {
  if (!sprite) return;
  const Rect bounds = painter.Bounds();
  if (stretch) return painter.Sprite(bounds, color, sprite, border);
  // The smaller ratio keeps the whole sprite inside: 100 by 50 in a square of 200 is drawn at 200
  // by 100.
  const float scale = std::min(bounds.w / sprite->size.x, bounds.h / sprite->size.y);
  painter.Sprite(Rect::Around({}, sprite->size * scale), color, sprite);
}

void Box::Draw(Painter& painter) const {
  painter.Box(painter.Bounds(), color, radius);
  painter.Box(painter.Bounds(), edgeColor, radius, edgeWidth);
}
