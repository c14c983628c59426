/*
 * Lays out an object tree by measuring and then placing. Measuring asks the children for their
 * least and wanted lengths; placing hands final sizes down and gives each child its centre. Widths
 * are settled before heights, because a height is measured for a given width. Results are cached
 * in each object's LayoutState, so they hold until that state is cleared. Slots count left and top
 * from the parent's inner corner, with top growing downwards, and PlaceChild turns them into
 * centres with y growing upwards.
 */
#include "engine/ui/layout.h"

#include <algorithm>

#include "engine/object.h"

namespace {

// Keeps a rounding error from pushing something onto a line of its own.
constexpr float kSlack = 0.01f;

bool TakesRoom(const Object& child) { return child.IsActive() && !child.Style().overlay; }

float Gaps(const LayoutStyle& style, std::size_t count) { return count > 1 ? style.gap * (count - 1) : 0; }

float Share(Align align) { return align == Align::start ? 0 : align == Align::end ? 1 : 0.5f; }

float InnerWidth(const LayoutStyle& style, float width) {
  return std::max(0.0f, width - style.padding.left - style.padding.right);
}

Extent Larger(Extent a, Extent b) { return {std::max(a.least, b.least), std::max(a.wanted, b.wanted)}; }

Extent Plus(Extent a, Extent b) { return {a.least + b.least, a.wanted + b.wanted}; }

Extent Exactly(float length) { return {length, length}; }

// The largest t up to `limit` at which total(t), which never falls, is within `room`.
template <class Total>
float LargestFitting(float limit, float room, Total total) {
  // The limit itself is tried first, with the slack, so nothing is cut when everything fits.
  if (total(limit) <= room + kSlack) return limit;
  float low = 0;
  // Twenty halvings narrow a limit of 1000 to about 0.001. If even total(0) is too much, the
  // result is about 0 and the lengths run past the room.
  for (int i = 0; i < 20; ++i) {
    const float middle = (low + limit) / 2;
    (total(middle) <= room ? low : limit) = middle;
  }
  return low;
}

}  // namespace

void Layout::Update(Object& root) { Place(root, root.Size()); }

Extent Layout::Width(Object& object) {
  const LayoutStyle& style = object.style_;
  // A fixed width wins over the content, the padding and minWidth.
  if (style.width) return Exactly(*style.width);
  if (object.layout_.width) return *object.layout_.width;

  Extent extent = ChildrenWidth(object);
  for (Graphic* graphic : object.graphics_) extent = Larger(extent, graphic->MeasureWidth());
  extent = Larger(Plus(extent, Exactly(style.padding.left + style.padding.right)), Exactly(style.minWidth));
  return *(object.layout_.width = extent);
}

Extent Layout::ChildrenWidth(Object& object) {
  const LayoutStyle& style = object.style_;
  Extent widest;
  Extent sum;
  float shares = 0;
  float wantedPerShare = 0;
  std::size_t count = 0;
  for (const auto& child : object.children_) {
    if (!TakesRoom(*child)) continue;
    const Extent width = Width(*child);
    const float grow = child->style_.grow;
    widest = Larger(widest, width);
    sum = Plus(sum, {width.least, grow > 0 ? 0 : width.wanted});
    // Growing children get widths in proportion to their factors, so the neediest sets the unit.
    // Factors 1 and 2 that want 50 and 60 need 50 and 30 per share; 50 is taken, and the two
    // together want 150.
    if (grow > 0) wantedPerShare = std::max(wantedPerShare, width.wanted / grow);
    shares += grow;
    ++count;
  }
  sum = Plus(Plus(sum, {0, shares * wantedPerShare}), Exactly(Gaps(style, count)));

  switch (style.arrangement) {
    case Arrangement::row:
      return sum;
    case Arrangement::flow:
      // At worst each child has a line of its own; at best all share one.
      return {widest.least, sum.wanted};
    case Arrangement::grid:
      // Cells are equally wide, so the widest child counts once for every column.
      return Plus({widest.least * style.columns, widest.wanted * style.columns}, Exactly(Gaps(style, style.columns)));
    default:
      return widest;
  }
}

Extent Layout::Height(Object& object, float width) {
  const LayoutStyle& style = object.style_;
  LayoutState& state = object.layout_;
  if (style.height) return Exactly(*style.height);
  // Only the height for the last width asked is kept; another width measures again and replaces
  // it.
  if (state.height && state.heightMeasuredAt == width) return *state.height;

  const float inner = InnerWidth(style, width);
  Extent extent = ChildrenHeight(object, inner);
  for (Graphic* graphic : object.graphics_) extent = Larger(extent, Exactly(graphic->MeasureHeight(inner)));
  extent = Larger(Plus(extent, Exactly(style.padding.top + style.padding.bottom)), Exactly(style.minHeight));
  // The maximum lowers only the wanted height, and not below the least: least 80, wanted 300 and
  // maximum 60 give 80.
  if (style.maxHeight) extent.wanted = std::max(extent.least, std::min(extent.wanted, *style.maxHeight));
  state.heightMeasuredAt = width;
  return *(state.height = extent);
}

Extent Layout::ChildrenHeight(Object& object, float width) {
  const LayoutStyle& style = object.style_;
  Slots slots = ShareWidth(object, width);
  if (style.arrangement == Arrangement::grid || style.arrangement == Arrangement::flow) {
    return Exactly(StackLines(slots, style));
  }

  const bool isColumn = style.arrangement == Arrangement::column;
  Extent extent = Exactly(isColumn ? Gaps(style, slots.size()) : 0);
  for (const Slot& slot : slots) extent = (isColumn ? Plus : Larger)(extent, Height(*slot.child, slot.size.x));
  // A scroll may be squeezed to nothing, since Place gives its children their wanted height
  // whatever its own.
  if (style.arrangement == Arrangement::scroll) extent.least = 0;
  return extent;
}

// Gives each child that takes room its left edge and its width.
Layout::Slots Layout::ShareWidth(Object& object, float width) {
  const LayoutStyle& style = object.style_;
  Slots slots;
  for (const auto& child : object.children_) {
    if (TakesRoom(*child)) slots.push_back({child.get()});
  }

  if (style.arrangement == Arrangement::row) {
    ShareRow(slots, style, width);
  } else if (style.arrangement == Arrangement::grid) {
    // A width of 320 with three columns and gaps of 10 gives cells of 100, so the child at index 4
    // starts from 110.
    const float cell = (width - Gaps(style, style.columns)) / style.columns;
    for (std::size_t i = 0; i < slots.size(); ++i) {
      FitWidth(slots[i], cell, Align::stretch);
      slots[i].left += (i % style.columns) * (cell + style.gap);
    }
  } else if (style.arrangement == Arrangement::flow) {
    float left = 0;
    for (Slot& slot : slots) {
      slot.size.x = std::min(Width(*slot.child).wanted, width);
      // With width 100 and gap 10, a child of 50 after one of 60 would end at 120, so it goes back
      // to 0. StackLines recognises a new line by that exact 0, so a flow's left edges must not be
      // shifted before it runs.
      slot.left = left + slot.size.x > width + kSlack ? 0 : left;
      left = slot.left + slot.size.x + style.gap;
    }
  } else {
    for (Slot& slot : slots) FitWidth(slot, width, style.across);
  }
  return slots;
}

void Layout::ShareRow(Slots& slots, const LayoutStyle& style, float width) {
  const float room = width - Gaps(style, slots.size());
  // Children that do not grow are cut to `cap`; those that do get `share` for each unit of their factor.
  const auto widthOf = [](const Slot& slot, float cap, float share) {
    const Extent extent = Width(*slot.child);
    const float grow = slot.child->style_.grow;
    return std::max(extent.least, grow > 0 ? grow * share : std::min(extent.wanted, cap));
  };
  const auto total = [&](float cap, float share) {
    float sum = 0;
    for (const Slot& slot : slots) sum += widthOf(slot, cap, share);
    return sum;
  };
  // Growing children count only with their least width here. The cap cuts the widest first: wants
  // of 100 and 250 in a room of 300 give a cap of 200, and the smaller child keeps its 100.
  const float cap = LargestFitting(width, room, [&](float t) { return total(t, 0); });
  // What the capped children leave is then shared out: with 200 left, factors 1 and 3 get 50 and
  // 150, unless a least width asks for more.
  const float share = LargestFitting(width, room, [&](float t) { return total(cap, t); });

  // Room still left over goes before the first child, as the alignment asks. If the least widths
  // do not fit, the row starts at 0 and runs over at the end.
  float left = std::max(0.0f, room - total(cap, share)) * Share(style.along);
  for (Slot& slot : slots) {
    slot.left = left;
    slot.size.x = widthOf(slot, cap, share);
    left += slot.size.x + style.gap;
  }
}

// Puts the lines of a grid or a flow under each other and gives their total height.
float Layout::StackLines(Slots& slots, const LayoutStyle& style) {
  const auto startsLine = [&](std::size_t i) {
    return style.arrangement == Arrangement::grid ? i % style.columns == 0 : slots[i].left == 0;
  };
  float top = 0;
  for (std::size_t first = 0, end = 0; first < slots.size(); first = end) {
    float height = 0;
    // The first child is taken without a test, since it starts a line itself and the loop would
    // otherwise not advance.
    for (end = first; end < slots.size() && (end == first || !startsLine(end)); ++end) {
      height = std::max(height, Height(*slots[end].child, slots[end].size.x).wanted);
    }
    for (std::size_t i = first; i < end; ++i) {
      // Needs the finished line height, hence the second loop. FitHeight sets top within the line,
      // and the line's own top is added after it.
      FitHeight(slots[i], height, style.across);
      slots[i].top += top;
    }
    top += height + style.gap;
  }
  return slots.empty() ? 0 : top - style.gap;
}

void Layout::ShareColumn(Slots& slots, const LayoutStyle& style, float height) {
  Extent total = Exactly(Gaps(style, slots.size()));
  float shares = 0;
  for (const Slot& slot : slots) {
    total = Plus(total, Height(*slot.child, slot.size.x));
    shares += slot.child->style_.grow;
  }
  const float spare = std::max(0.0f, height - total.wanted);
  const float give = total.wanted - total.least;
  // The part of the way from wanted to least that all children go together. Wants of 150 and 100
  // with leasts of 50 and 100 in a height of 200 give 0.5, so both become 100. At 1 the column may
  // still run past its bottom.
  const float squeeze = give > 0 ? std::clamp((total.wanted - height) / give, 0.0f, 1.0f) : 0;

  // Growing children use up the spare height, so alignment matters only when there are none.
  float top = shares > 0 ? 0 : spare * Share(style.along);
  for (Slot& slot : slots) {
    const Extent extent = Height(*slot.child, slot.size.x);
    slot.top = top;
    slot.size.y = extent.wanted - (extent.wanted - extent.least) * squeeze;
    if (shares > 0) slot.size.y += spare * slot.child->style_.grow / shares;
    top += slot.size.y + style.gap;
  }
}

void Layout::FitWidth(Slot& slot, float room, Align align) {
  const LayoutStyle& style = slot.child->style_;
  if (style.width) {
    slot.size.x = *style.width;
  } else {
    // An anchored child keeps its wanted width, since a stretched one would leave the anchor
    // nothing to move.
    slot.size.x = align == Align::stretch && !style.anchor ? room : std::min(Width(*slot.child).wanted, room);
  }
  slot.left = (room - slot.size.x) * (style.anchor ? style.anchor->x : Share(align));
}

void Layout::FitHeight(Slot& slot, float room, Align align) {
  const LayoutStyle& style = slot.child->style_;
  if (align == Align::stretch && !style.anchor && !style.height) {
    slot.size.y = room;
  } else {
    const Extent extent = Height(*slot.child, slot.size.x);
    // The least height wins over the room, so a child may reach beyond it.
    slot.size.y = std::max(extent.least, std::min(extent.wanted, room));
  }
  // An anchor's y counts upwards while top counts downwards: a child of 20 in a room of 100 with y
  // at 1 gets top 0.
  slot.top = (room - slot.size.y) * (style.anchor ? 1 - style.anchor->y : Share(align));
}

void Layout::Place(Object& object, Vec2 size) {
  LayoutState& state = object.layout_;
  // This ends the walk for the whole subtree. A change further down is reached only if placed was
  // cleared on the objects above it as well, or if their sizes change.
  if (state.placed && state.size == size) return;
  state.placed = true;
  state.size = size;

  const LayoutStyle& style = object.style_;
  const float height = std::max(0.0f, size.y - style.padding.top - style.padding.bottom);
  Slots slots = ShareWidth(object, InnerWidth(style, size.x));
  switch (style.arrangement) {
    case Arrangement::stack:
    case Arrangement::row:
      for (Slot& slot : slots) FitHeight(slot, height, style.across);
      break;
    case Arrangement::column:
      ShareColumn(slots, style, height);
      break;
    case Arrangement::grid:
    case Arrangement::flow:
      StackLines(slots, style);
      break;
    case Arrangement::scroll:
      for (Slot& slot : slots) slot.size.y = Height(*slot.child, slot.size.x).wanted;
      break;
  }

  const Vec2 topLeft{-size.x / 2, size.y / 2};
  for (const Slot& slot : slots) PlaceChild(slot, topLeft + Vec2{style.padding.left, -style.padding.top});
  // Overlays took no part in the measuring. They are fitted to the whole rectangle, padding
  // included, and fill it unless they have an anchor or a fixed size.
  for (const auto& child : object.children_) {
    if (!child->active_ || !child->style_.overlay) continue;
    Slot slot{child.get()};
    FitWidth(slot, size.x, Align::stretch);
    FitHeight(slot, size.y, Align::stretch);
    PlaceChild(slot, topLeft);
  }
  // Graphics come last, when the size is final; a label fits its text here.
  for (Graphic* graphic : object.graphics_) graphic->OnLaidOut();
}

void Layout::PlaceChild(const Slot& slot, Vec2 topLeft) {
  // Set before Place, which may return at once, so a child that moved without changing size still
  // gets its new centre. In a parent of 200 by 100 without padding, a slot of 40 by 20 at left 10
  // and top 10 is centred on (-70, 30).
  slot.child->layout_.centre = topLeft + Vec2{slot.left + slot.size.x / 2, -slot.top - slot.size.y / 2};
  Place(*slot.child, slot.size);
}
