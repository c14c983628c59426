// Weak references to objects and components. A handle reads as empty once its target is gone.
#pragma once

#include <cassert>
#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

template <class T>
class Handle;

// Anything that a handle can point at.
class Trackable {
 public:
  Trackable() = default;
  Trackable(const Trackable&) = delete;
  Trackable& operator=(const Trackable&) = delete;
  virtual ~Trackable() { *alive_ = false; }

  // Wraps a callback that captures `this` for someone else to keep: once this is gone, calling it does nothing.
  template <class Callback>
  auto Weak(Callback callback) const {
    return [alive = alive_, callback = std::move(callback)](auto&&... args) {
      if (*alive) callback(std::forward<decltype(args)>(args)...);
    };
  }

 private:
  template <class T>
  friend class Handle;

  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// T may be a plain interface, as long as what implements it is Trackable: `Handle<IRowHandler> cb = this;`.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}

  template <std::derived_from<Trackable> U>
  requires std::convertible_to<U*, T*> Handle(U* target)
      : target_(target), alive_(target ? static_cast<const Trackable*>(target)->alive_ : nullptr) {}

  template <class U>
  requires std::convertible_to<U*, T*> Handle(const Handle<U>& other) : target_(other.Get()), alive_(other.alive_) {}

  T* Get() const { return target_ && *alive_ ? target_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    assert(Get());
    return Get();
  }

  friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }

 private:
  template <class U>
  friend class Handle;

  T* target_ = nullptr;
  std::shared_ptr<const bool> alive_;
};
