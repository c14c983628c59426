/*
 * Keeps the scene's tree and derives screen places from it by walking up through the parents.
 * Changes to size, order or membership invalidate the layout upwards, arrivals are noted to Scene,
 * and removal or deactivation ends sequences through Sequences. Destroyed objects are handed to
 * Scene::Bury rather than deleted on the spot, so code still running inside them can finish.
 */
#include "engine/object.h"

#include <algorithm>

#include "engine/scene.h"
#include "engine/ui/image.h"

Object::Object(std::string name) : name(std::move(name)) {}

Object::~Object() = default;

Object* Object::FindChild(const std::string& childName) const {
  const auto found = std::ranges::find(children_, childName, &Object::name);
  return found == children_.end() ? nullptr : found->get();
}

Object* Object::FindDescendant(const std::string& descendantName) const {
  for (const auto& child : children_) {
    if (child->name == descendantName) return child.get();
    if (Object* found = child->FindDescendant(descendantName)) return found;
  }
  return nullptr;
}

std::string Object::Path() const {
  const std::string above = parent_ ? parent_->Path() : "";
  return above.empty() || name.empty() ? above + name : above + "/" + name;
}

Object& Object::AddChild(std::string childName) { return Adopt(std::make_unique<Object>(std::move(childName))); }

Object& Object::Adopt(std::unique_ptr<Object> child) {
  child->parent_ = this;
  children_.push_back(std::move(child));
  InvalidateLayout();
  Scene::NoteArrival();
  return *children_.back();
}

int Object::SiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

// Needs a parent. The siblings between the two places shift by one: moving A to index 2 in A B C D
// gives B C A D.
void Object::SetSiblingIndex(int index) {
  const auto first = parent_->children_.begin();
  const auto from = first + SiblingIndex();
  const auto to = first + std::clamp(index, 0, parent_->ChildCount() - 1);
  if (from == to) return;
  if (from < to) {
    std::rotate(from, from + 1, to + 1);
  } else {
    std::rotate(to, from, from + 1);
  }
  parent_->InvalidateLayout();
}

void Object::Destroy() {
  if (!parent_) return;
  const auto place = parent_->children_.begin() + SiblingIndex();
  Scene::Bury(std::move(*place));
  parent_->children_.erase(place);
  parent_->InvalidateLayout();
  // Cleared before StopInactive runs, so that the object no longer counts as active in the scene.
  parent_ = nullptr;
  Sequences::StopInactive();
}

void Object::DestroyChildren() {
  if (children_.empty()) return;
  for (auto& child : children_) {
    child->parent_ = nullptr;
    Scene::Bury(std::move(child));
  }
  children_.clear();
  InvalidateLayout();
  Sequences::StopInactive();
}

void Object::SetActive(bool active) {
  if (active == active_) return;
  active_ = active;
  if (parent_) parent_->InvalidateLayout();
  if (active) {
    Scene::NoteArrival();
  } else {
    Sequences::StopInactive();
  }
}

// A detached tree is inactive here even if its flags are set, because its top is no scene root.
bool Object::IsActiveInScene() const { return active_ && (parent_ ? parent_->IsActiveInScene() : isSceneRoot_); }

void Object::Attach(Component* component) {
  components_.emplace_back(component);
  component->object_ = this;
  InvalidateLayout();
  Scene::NoteArrival();
  // Last, because Build may use the object and add children or components of its own.
  component->Build();
}

// A box is a background, whenever it is added.
void Object::AddGraphic(Graphic* graphic) {
  graphics_.insert(dynamic_cast<Box*>(graphic) ? graphics_.begin() : graphics_.end(), graphic);
}

LayoutStyle& Object::EditStyle() {
  InvalidateLayout();
  return style_;
}

void Object::SetSize(Vec2 size) {
  if (style_.width == size.x && style_.height == size.y) return;
  style_.width = size.x;
  style_.height = size.y;
  // Set at once for world objects, which are not laid out.
  layout_.size = size;
  InvalidateLayout();
}

// Marks the object and its ancestors, but stops after an inactive one, which takes no room in its
// parent. SetActive invalidates the parent itself when that changes.
void Object::InvalidateLayout() {
  for (Object* object = this; object; object = object->active_ ? object->parent_ : nullptr) {
    object->layout_.Invalidate();
  }
}

Vec2 Object::ScreenScale() const { return parent_ ? parent_->ScreenScale() * scale : scale; }

Vec2 Object::ScreenPosition() const {
  // The offset is in the parent's units, so the parent's whole scale applies to it but not the
  // object's own.
  return parent_ ? parent_->ScreenPosition() + CentreInParent() * parent_->ScreenScale() : CentreInParent();
}

Rect Object::ScreenRect() const { return Rect::Around(ScreenPosition(), Size() * ScreenScale()); }

Rect Object::VisibleRect() const {
  Rect visible = ScreenRect().Intersection(kScreen);
  for (const Object* above = parent_; above; above = above->parent_) {
    if (above->ClipsChildren()) visible = visible.Intersection(above->ScreenRect());
  }
  return visible;
}
