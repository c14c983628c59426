// A scene object: a node of the scene's tree that owns its children and its components.
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/component.h"
#include "engine/graphic.h"
#include "engine/ui/layout.h"

class Object : public Trackable {
 public:
  explicit Object(std::string name = "");
  ~Object() override;

  // Unnamed objects are left out of paths.
  std::string name;

  // From where the layout puts it; without a layout, from its parent's centre.
  Vec2 position;
  Vec2 scale{1, 1};    // About its centre; does not change the layout.
  float rotation = 0;  // Degrees, anticlockwise; turns its own sprites only.
  Color tint;          // Multiplies its colours and its descendants'.

  bool catchesPointer = false;
  float touchMargin = 0;  // It catches touches this far outside its rectangle too.
  bool pressed = false;   // Drawn darker.

  // The tree. Later siblings are drawn over earlier ones.

  Object* Parent() const { return parent_; }
  const std::vector<std::unique_ptr<Object>>& Children() const { return children_; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Object& Child(int index) const { return *children_.at(index); }
  Object* FindChild(const std::string& childName) const;
  Object* FindDescendant(const std::string& descendantName) const;
  std::string Path() const;

  Object& AddChild(std::string childName = "");
  Object& Adopt(std::unique_ptr<Object> child);

  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(parent_->ChildCount() - 1); }

  // It leaves its parent at once and is gone at the end of the frame.
  void Destroy();
  void DestroyChildren();

  // Deactivating ends the sequences below it and lays its parent out anew, so set the state that is wanted rather
  // than hiding and showing in turn.
  void SetActive(bool active);
  bool IsActive() const { return active_; }
  bool IsActiveInScene() const;

  // Components.

  template <class T, class... Args>
  T& Add(Args&&... args) {
    T* component = new T(std::forward<Args>(args)...);
    if constexpr (std::is_base_of_v<Graphic, T>) AddGraphic(component);
    Attach(component);
    return *component;
  }

  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }

  // On this object or the nearest ancestor that has one.
  template <class T>
  T* GetInParents() const {
    T* found = Get<T>();
    return found || !parent_ ? found : parent_->GetInParents<T>();
  }

  const std::vector<Graphic*>& Graphics() const { return graphics_; }

  // Makes a last child from the template T, named by that class.
  template <class T, class... Args>
  T& Instantiate(Args&&... args) {
    Object& child = AddChild();
    T& component = child.Add<T>(std::forward<Args>(args)...);
    if (child.name.empty()) child.name = component.ClassName();
    return component;
  }

  // For a list whose children are all rows of T: keeps the rows that exist, makes or destroys the difference, and
  // calls bind(row, index) for each.
  template <class T, class Bind>
  void BindRows(std::size_t count, Bind bind) {
    while (children_.size() > count) children_.back()->Destroy();
    while (children_.size() < count) Instantiate<T>();
    for (std::size_t i = 0; i < count; ++i) bind(*children_[i]->Get<T>(), i);
  }

  // Size and place. On the canvas they are those of the last layout.

  const LayoutStyle& Style() const { return style_; }
  LayoutStyle& EditStyle();
  void SetSize(Vec2 size);
  void InvalidateLayout();
  bool ClipsChildren() const { return style_.arrangement == Arrangement::scroll; }

  Vec2 Size() const { return layout_.size; }
  Vec2 CentreInParent() const { return layout_.centre + position; }
  Vec2 ScreenPosition() const;
  Rect ScreenRect() const;
  Rect VisibleRect() const;  // What the screen's edges and the scroll views above it leave of ScreenRect.

 private:
  friend class Layout;
  friend class Scene;

  void Attach(Component* component);
  void AddGraphic(Graphic* graphic);
  Vec2 ScreenScale() const;

  Object* parent_ = nullptr;
  bool active_ = true;
  bool isSceneRoot_ = false;
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<Graphic*> graphics_;
  LayoutStyle style_;
  LayoutState layout_;
};
