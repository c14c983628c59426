/*
 * Builds trees of objects through chained calls. A Node owns its object until Into hands it to a
 * parent, and adding a child does the same with the child's object. After that the node is empty
 * and must not be used again. The setters change the object at once and return the same node as an
 * rvalue, so a chain creates no further nodes. The free functions at the end start such chains
 * with an arrangement already set.
 */
#include "engine/ui/node.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace {

// The arguments count only when the component is new; one that exists is returned with its state
// untouched.
template <class T, class... Args>
T& GetOrAdd(Object& object, Args... args) {
  T* existing = object.Get<T>();
  return existing ? *existing : object.Add<T>(args...);
}

}  // namespace

// Field and Value are separate types so that a plain float can also set an optional field, as
// Width does.
template <class Field, class Value>
Node&& Node::Style(Field LayoutStyle::*field, Value value) {
  object_->EditStyle().*field = value;
  return std::move(*this);
}

Node::Node() : object_(std::make_unique<Object>()) {}

// Children are adopted in list order. Pointer tries the last child first, so of two that overlap,
// the later one gets the touch.
Node::Node(Arrangement arrangement, List children) : Node() {
  object_->EditStyle().arrangement = arrangement;
  object_->EditStyle().gap = kDefaultGap;
  for (const Node& child : children) Add(child);
}

Node::Node(Node&&) noexcept = default;

Node& Node::operator=(Node&&) noexcept = default;

Node::~Node() = default;

Object& Node::Into(Object& parent) const { return parent.Adopt(std::move(object_)); }

Node&& Node::Add(const Node& child) {
  child.Into(*object_);
  return std::move(*this);
}

Node&& Node::Width(float width) { return Style(&LayoutStyle::width, width); }

Node&& Node::Height(float height) { return Style(&LayoutStyle::height, height); }

Node&& Node::Size(float width, float height) {
  object_->SetSize({width, height});
  return std::move(*this);
}

Node&& Node::Size(float side) { return Size(side, side); }

Node&& Node::MinWidth(float width) { return Style(&LayoutStyle::minWidth, width); }

Node&& Node::MinHeight(float height) { return Style(&LayoutStyle::minHeight, height); }

Node&& Node::MaxHeight(float height) { return Style(&LayoutStyle::maxHeight, height); }

Node&& Node::Grow(float factor) { return Style(&LayoutStyle::grow, factor); }

Node&& Node::At(Vec2 anchor, Vec2 offset) {
  object_->EditStyle().anchor = anchor;
  object_->position = offset;
  return std::move(*this);
}

Node&& Node::Overlay() { return Style(&LayoutStyle::overlay, true); }

Node&& Node::Pad(float all) { return Pad(all, all); }

// Insets run left, top, right, bottom: Pad(8, 4) gives 8 at both sides and 4 above and below.
Node&& Node::Pad(float horizontal, float vertical) { return Pad(Insets{horizontal, vertical, horizontal, vertical}); }

Node&& Node::Pad(Insets insets) { return Style(&LayoutStyle::padding, insets); }

Node&& Node::Gap(float gap) { return Style(&LayoutStyle::gap, gap); }

Node&& Node::Across(Align align) { return Style(&LayoutStyle::across, align); }

Node&& Node::Along(Align align) { return Style(&LayoutStyle::along, align); }

Node&& Node::Fill(Color color, float radius) {
  Box& box = GetOrAdd<Box>(*object_);
  box.color = color;
  box.radius = radius;
  return std::move(*this);
}

// A new Box starts from kClear, while one made by Fill keeps its colour and radius. Fill in turn
// leaves the edge alone, so the two can be called in either order.
Node&& Node::Edge(Color color, float width) {
  Box& box = GetOrAdd<Box>(*object_, Colors::kClear);
  box.edgeColor = color;
  box.edgeWidth = width;
  return std::move(*this);
}

Node&& Node::Tint(Color color) {
  if (Label* label = object_->Get<Label>()) label->color = color;
  if (Image* image = object_->Get<Image>()) image->color = color;
  return std::move(*this);
}

// The Label must have been added earlier in the chain, since Set dereferences the component
// without checking. The same holds for RightAligned and OneLine.
Node&& Node::Centred() {
  return Set<Label>([](Label& label) { label.align = Align::centre; });
}

Node&& Node::RightAligned() {
  return Set<Label>([](Label& label) { label.align = Align::end; });
}

Node&& Node::OneLine() {
  return Set<Label>([](Label& label) { label.SetOneLine(true); });
}

Node&& Node::Name(std::string name) {
  object_->name = std::move(name);
  return std::move(*this);
}

// A name from OnClick wins over the field's name whichever comes first: a later Link is stopped
// here, and a later OnClick overwrites. A name given by Name alone is replaced by a later Link.
Node&& Node::NameByField(const char* name) {
  if (!namedByOperation_) object_->name = name;
  return std::move(*this);
}

Node&& Node::Hidden() {
  object_->SetActive(false);
  return std::move(*this);
}

Node&& Node::CatchPointer() {
  object_->catchesPointer = true;
  return std::move(*this);
}

// A second call reuses the Button and replaces its action and name.
Node&& Node::OnClick(std::string operation, std::function<void()> action) {
  GetOrAdd<Button>(*object_).onClick = std::move(action);
  namedByOperation_ = true;
  return Name(std::move(operation));
}

Node Stack(Node::List children) { return {Arrangement::stack, children}; }

// Across returns a reference to the temporary node, and the result is moved out of it before the
// temporary ends.
Node Row(Node::List children) { return Node(Arrangement::row, children).Across(Align::centre); }

Node Column(Node::List children) { return {Arrangement::column, children}; }

Node Grid(int columns, Node::List children) {
  Node grid(Arrangement::grid, children);
  grid.GetObject().EditStyle().columns = columns;
  return grid;
}

Node Flow(Node::List children) { return Node(Arrangement::flow, children).Across(Align::centre); }

Node Spacer() { return Node().Grow(); }

// Takes the object out of `look` although it is const, so the same look cannot be composed twice.
void Compose(const Component& component, const Node& look) { look.Into(component.GetObject()); }
