#include "platform/changed_regions.h"

#include <algorithm>
#include <numeric>

namespace {

// Each region costs a pass over the list.
constexpr std::size_t kMostRegions = 16;

// How far to look for the place where two lists agree again, after items were added or removed.
constexpr std::size_t kLookAhead = 16;

Rect Union(const Rect& a, const Rect& b) {
  const float left = std::min(a.x, b.x);
  const float bottom = std::min(a.y, b.y);
  return {left, bottom, std::max(a.Right(), b.Right()) - left, std::max(a.Top(), b.Top()) - bottom};
}

void Add(std::vector<Rect>& regions, const DrawItem& item) {
  Rect added = PaintedBounds(item);
  if (added.IsEmpty()) return;
  const auto overlaps = [&](const Rect& region) { return !region.Intersection(added).IsEmpty(); };
  for (auto other = regions.end(); (other = std::find_if(regions.begin(), regions.end(), overlaps)) != regions.end();) {
    added = Union(added, *other);
    regions.erase(other);
  }
  regions.push_back(added);
  if (regions.size() > kMostRegions) regions = {std::accumulate(regions.begin(), regions.end(), added, Union)};
}

}  // namespace

Rect PaintedBounds(const DrawItem& item) {
  Rect bounds = item.rect;
  if (const auto* text = std::get_if<DrawText>(&item.what)) {
    // Glyphs may overhang their advances, and rise or descend past a tight line.
    const float size = text->font.size * text->scale;
    bounds = Rect::Around(bounds.Centre(), {bounds.w + size, 2 * size}).Grown(text->outline * text->scale + 2);
  } else if (const auto* sprite = std::get_if<DrawSprite>(&item.what); sprite && sprite->rotation != 0) {
    const float diagonal = bounds.Size().Length();
    bounds = Rect::Around(bounds.Centre(), {diagonal, diagonal}).Grown(4);
  }
  return bounds.Intersection(item.clip).Intersection(kScreen);
}

// Pairs equal items in their order; whatever is left unpaired, in either list, has changed.
std::vector<Rect> ChangedRegions(const DrawList& before, const DrawList& after) {
  const auto [beforeEnd, afterEnd] = std::mismatch(before.rbegin(), before.rend(), after.rbegin(), after.rend());
  std::vector<Rect> regions;
  auto old = before.begin();
  for (auto item = after.begin(); item != afterEnd.base(); ++item) {
    const auto limit = old + std::min<std::size_t>(kLookAhead, beforeEnd.base() - old);
    const auto same = std::find(old, limit, *item);
    if (same == limit) {
      Add(regions, *item);
      continue;
    }
    for (; old != same; ++old) Add(regions, *old);
    ++old;
  }
  for (; old != beforeEnd.base(); ++old) Add(regions, *old);
  return regions;
}
