// Layouts as expressions: a Node is an object under construction, with its children.
//
//   Column({Title(), Row({Name().LINK(goTextName).Grow(), Price()}).Gap(8)}).Pad(24).Into(parent);
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "engine/object.h"

// Points a Handle field at the node's object or one of its components, and names the object after the field.
#define LINK(field) Link(field, #field)

namespace Anchor {
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCentre{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace Anchor

class Node {
 public:
  using List = std::initializer_list<Node>;

  Node();
  Node(Arrangement arrangement, List children);
  Node(Node&&) noexcept;
  Node& operator=(Node&&) noexcept;
  ~Node();

  Object& GetObject() const { return *object_; }

  // Ends the construction: the object becomes the last child of `parent`.
  Object& Into(Object& parent) const;

  Node&& Add(const Node& child);

  // Its own size and place; see LayoutStyle.
  Node&& Width(float width);
  Node&& Height(float height);
  Node&& Size(float width, float height);
  Node&& Size(float side);
  Node&& MinWidth(float width);
  Node&& MinHeight(float height);
  Node&& MaxHeight(float height);
  Node&& Grow(float factor = 1);
  Node&& At(Vec2 anchor, Vec2 offset = {});
  Node&& Overlay();

  // How it holds its children.
  Node&& Pad(float all);
  Node&& Pad(float horizontal, float vertical);
  Node&& Pad(Insets insets);
  Node&& Gap(float gap);
  Node&& Across(Align align);
  Node&& Along(Align align);

  // Its look. Fill and Edge draw a Box behind its children; Tint colours its Label or Image.
  Node&& Fill(Color color, float radius = 0);
  Node&& Edge(Color color, float width = 2);
  Node&& Tint(Color color);

  // For a node with a Label.
  Node&& Centred();
  Node&& RightAligned();
  Node&& OneLine();

  Node&& Name(std::string name);
  Node&& Hidden();
  Node&& CatchPointer();

  // Makes it a Button, named by the operation that it calls: "ClickYes", "ClickUI:stage".
  Node&& OnClick(std::string operation, std::function<void()> action);

  template <class T, class... Args>
  Node&& With(Args&&... args) {
    object_->Add<T>(std::forward<Args>(args)...);
    return std::move(*this);
  }

  // Calls setup with its component T.
  template <class T, class Setup>
  Node&& Set(Setup setup) {
    setup(*object_->Get<T>());
    return std::move(*this);
  }

  template <class T>
  Node&& Link(Handle<T>& field, const char* name) {
    if constexpr (std::is_same_v<T, Object>) {
      field = object_.get();
    } else {
      field = object_->Get<T>();
    }
    assert(field);
    return NameByField(name);
  }

 private:
  Node&& NameByField(const char* name);

  // Sets one field of its LayoutStyle.
  template <class Field, class Value>
  Node&& Style(Field LayoutStyle::*field, Value value);

  // Mutable, because the elements of a braced list are const and the list's owner takes their objects.
  mutable std::unique_ptr<Object> object_;
  bool namedByOperation_ = false;
};

// The gap between the children of rows, columns, grids and flows, unless Gap sets another.
inline constexpr float kDefaultGap = 14;

Node Stack(Node::List children = {});
Node Row(Node::List children = {});  // Children are centred in its height.
Node Column(Node::List children = {});
Node Grid(int columns, Node::List children = {});
Node Flow(Node::List children = {});

// Takes the spare room of a row or a column.
Node Spacer();

// An object made from the template T and named by that class.
template <class T, class... Args>
Node Make(Args&&... args) {
  Node node;
  const T& component = node.GetObject().Add<T>(std::forward<Args>(args)...);
  return node.Name(component.ClassName());
}

// In a component's Build: this is what it looks like.
void Compose(const Component& component, const Node& look);
