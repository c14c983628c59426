// Sequences: coroutines that a component runs across frames.
//
//   Sequence Door::Open(float delay) { co_await Seconds(delay); ...; co_await NextFrame(); ... }
//   StartSequence(Open(0.5f));
//
// Take parameters by value, and never make a capturing lambda a coroutine: both would dangle after the first wait.
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

class Component;

// What a suspended sequence waits for.
struct Wait {
  bool endOfFrame = false;
  std::int64_t frame = 0;           // Not before this frame,
  double time = 0;                  // nor before this game time,
  std::function<bool()> condition;  // nor while this, if there is one, is false.

  bool await_ready() const { return false; }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> coroutine) {
    coroutine.promise().wait = *this;
  }
  void await_resume() const {}
};

Wait NextFrame();
Wait EndOfFrame();
Wait Seconds(float seconds);

class [[nodiscard]] Sequence {
 public:
  struct promise_type {
    Wait wait;

    Sequence get_return_object() { return Sequence(Coroutine::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { throw; }
  };

  Sequence(Sequence&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
  ~Sequence() {
    if (coroutine_) coroutine_.destroy();
  }

  void Resume() { coroutine_.resume(); }
  bool IsDone() const { return coroutine_.done(); }
  const Wait& Waiting() const { return coroutine_.promise().wait; }

 private:
  using Coroutine = std::coroutine_handle<promise_type>;

  explicit Sequence(Coroutine coroutine) : coroutine_(coroutine) {}

  Coroutine coroutine_;
};

// The running sequences. Game code goes through Component; the rest is for the engine.
namespace Sequences {

void Start(Component& owner, Sequence sequence);
void Stop(const Component& owner);
void StopInactive();
void ResumeDue();
void ResumeAtEndOfFrame();
void Clear();

}  // namespace Sequences
