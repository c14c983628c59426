// Sizes and places the canvas: stacks, rows, columns, grids and flows, from measured content.
//
// Widths are settled first and heights follow from them, since text wraps. Inactive objects take no room.
#pragma once

#include <optional>
#include <vector>

#include "platform/geometry.h"

class Object;

enum class Arrangement {
  stack,   // Children lie over each other. Each fills the stack, unless it has a size or an anchor.
  row,     // Left to right. When room is short, the widest children give way.
  column,  // Top to bottom. When room is short, scroll views give way.
  grid,    // Rows of `columns` equally wide cells.
  flow,    // Left to right at their own widths, on as many lines as it takes.
  scroll,  // One child at its full height, seen through the object.
};

// Start is the left or the top.
enum class Align { start, centre, end, stretch };

struct Insets {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
};

struct LayoutStyle {
  // How it holds its children.
  Arrangement arrangement = Arrangement::stack;
  Insets padding;
  float gap = 0;
  int columns = 1;
  Align across = Align::stretch;  // Of a row's or a column's children, across its direction.
  Align along = Align::start;     // Of room that is left over in its direction.

  // How its parent holds it.
  std::optional<float> width;
  std::optional<float> height;
  float minWidth = 0;
  float minHeight = 0;
  std::optional<float> maxHeight;
  float grow = 0;              // Its share of a row's width, or of a column's spare height.
  std::optional<Vec2> anchor;  // In a stack: keeps its own size at this place, from (0, 0) bottom left to (1, 1).
  bool overlay = false;        // Lies over its parent as in a stack without padding, and adds nothing to its size.
};

// The least room something can do with, and what it would like.
struct Extent {
  float least = 0;
  float wanted = 0;
};

// What an object remembers of its last layout, so that unchanged parts of the tree cost nothing.
struct LayoutState {
  Vec2 centre;  // From the parent's centre.
  Vec2 size;
  bool placed = false;
  std::optional<Extent> width;
  std::optional<Extent> height;
  float heightMeasuredAt = 0;

  void Invalidate() {
    placed = false;
    width.reset();
    height.reset();
  }
};

class Layout {
 public:
  // Lays out what changed below an object, which keeps its size.
  static void Update(Object& root);

 private:
  // A child's rectangle, measured from the top left corner inside its parent's padding.
  struct Slot {
    Object* child = nullptr;
    float left = 0;
    float top = 0;
    Vec2 size;
  };
  using Slots = std::vector<Slot>;

  static Extent Width(Object& object);
  static Extent Height(Object& object, float width);
  static Extent ChildrenWidth(Object& object);
  static Extent ChildrenHeight(Object& object, float width);

  static Slots ShareWidth(Object& object, float width);
  static void ShareRow(Slots& slots, const LayoutStyle& style, float width);
  static float StackLines(Slots& slots, const LayoutStyle& style);
  static void ShareColumn(Slots& slots, const LayoutStyle& style, float height);
  static void FitWidth(Slot& slot, float room, Align align);
  static void FitHeight(Slot& slot, float room, Align align);

  static void Place(Object& object, Vec2 size);
  static void PlaceChild(const Slot& slot, Vec2 topLeft);
};
