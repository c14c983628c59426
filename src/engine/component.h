// Components: the behaviour attached to a scene object.
#pragma once

#include <cstdint>
#include <string>

#include "engine/handle.h"
#include "engine/sequence.h"

class Object;

class Component : public Trackable {
 public:
  // Makes the objects that the component consists of, as soon as it is attached. This is its template.
  virtual void Build() {}

  // The creation step: once, when its object is first active, and after whoever made it has set its fields.
  virtual void Start() {}

  // The per-frame step, while its object is active.
  virtual void Update() {}

  Object& GetObject() const { return *object_; }
  std::string ClassName() const;

  // Of its object.
  void SetActive(bool active) const;
  bool IsActive() const;
  bool IsActiveInScene() const;

  // Runs the sequence at once up to its first wait. It ends when the object is deactivated or destroyed, and
  // does not start on an inactive one.
  void StartSequence(Sequence sequence);

  // A sequence that is stopped while it runs finishes that step first.
  void StopAllSequences();

 private:
  friend class Object;
  friend class Scene;

  virtual bool UpdatesBeforeDrawn() const { return false; }

  Object* object_ = nullptr;
  bool started_ = false;
  std::int64_t updatedFrame_ = -1;
};

// A component that redraws itself from its fields in Update. When it is made or activated too late for a frame's
// steps it still gets its own, so it is never seen empty or stale.
class Widget : public Component {
 private:
  bool UpdatesBeforeDrawn() const final { return true; }
};
