/*
 * Finds objects in the active scene and works out where a finger reaches them. Where walks the
 * tree and keeps what passes a test; Named and Showing are that walk with tests of their own.
 * TouchPoint tries points through TouchReaches, which asks the canvas first and then the camera
 * what receives the touch. The pointers handed out do not own their objects, so they last no
 * longer than the scene keeps these.
 */
#include "playtest/screen.h"

#include "engine/scene.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer.h"

namespace Screen {
namespace {

// A sliver thinner than this is not something a player could tap.
constexpr float kLeastTarget = 4;

// Visits a parent before its children, and the starting object not at all. An inactive object
// hides its whole branch.
template <class Visit>
void ForEachActive(const Object& parent, const Visit& visit) {
  for (const auto& child : parent.Children()) {
    if (!child->IsActive()) continue;
    visit(*child);
    ForEachActive(*child, visit);
  }
}

// Matches from the last name upwards. For "DialogShop/ClickClose" the object itself must be
// ClickClose, while DialogShop may be any ancestor, with others in between.
bool HasPath(const Object& object, std::string_view path) {
  for (const Object* step = &object; step; step = step->Parent()) {
    // Without a slash rfind gives npos, and adding 1 wraps to 0, which marks the last name still
    // to be matched.
    const std::size_t start = path.rfind('/') + 1;
    if (step->name == path.substr(start)) {
      if (start == 0) return true;
      path = path.substr(0, start - 1);
    } else if (step == &object) {
      return false;
    }
  }
  return false;
}

// The canvas lies over the world.
const Object* ReceiverAt(Vec2 point) {
  return Pointer::HitTest(point) ? Pointer::HandlerAt(point) : Scene::Active().MainCamera().Raycast(point);
}

}  // namespace

std::vector<Object*> Where(const std::function<bool(const Object&)>& test) {
  std::vector<Object*> found;
  // Before the first scene the answer is an empty list.
  if (!Scene::Exists()) return found;
  ForEachActive(Scene::Active().Root(), [&](Object& object) {
    if (test(object)) found.push_back(&object);
  });
  return found;
}

std::vector<Object*> Named(std::string_view path) {
  return Where([path](const Object& object) { return HasPath(object, path); });
}

std::vector<Object*> Showing(std::string_view text) {
  return Where([text](const Object& object) {
    const Label* label = object.Get<Label>();
    return label && label->Text().find(text) != std::string::npos;
  });
}

std::string TextBelow(const Object& object) {
  std::string lines;
  const auto add = [&lines](const Object& part) {
    const Label* label = part.Get<Label>();
    if (label && !label->Text().empty()) lines += (lines.empty() ? "" : "\n") + label->Text();
  };
  add(object);
  ForEachActive(object, add);
  return lines;
}

bool TakesTouches(const Object& object) { return object.Get<IPointerHandler>() || object.Get<Collider>(); }

bool TouchReaches(const Object& object, Vec2 point) {
  const Object* receiver = ReceiverAt(point);
  if (!receiver) return false;
  // A control must receive the touch itself; a button nested in it does not count. A plain object,
  // such as a label, may lie inside the receiver or around it.
  if (TakesTouches(object)) return receiver == &object;
  return IsWithin(object, *receiver) || IsWithin(*receiver, object);
}

std::optional<Vec2> TouchPoint(const Object& object) {
  const Rect visible = object.VisibleRect();
  if (visible.w < kLeastTarget || visible.h < kLeastTarget) return std::nullopt;
  // Gives 25 points, the centre first, so that a partly covered object is still found. Across a
  // width of 100 they lie at 50, 25, 75, 2 and 98.
  constexpr float kShares[] = {0.5f, 0.25f, 0.75f, 0.02f, 0.98f};
  for (const float up : kShares) {
    for (const float across : kShares) {
      const Vec2 point{visible.x + visible.w * across, visible.y + visible.h * up};
      if (TouchReaches(object, point)) return point;
    }
  }
  return std::nullopt;
}

bool IsWithin(const Object& object, const Object& ancestor) {
  return &object == &ancestor || (object.Parent() && IsWithin(*object.Parent(), ancestor));
}

}  // namespace Screen
