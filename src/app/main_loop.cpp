#include "app/main_loop.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/engine.h"
#include "engine/frame_time.h"
#include "engine/object.h"
#include "engine/ui/input_field.h"
#include "platform/game_window.h"

namespace {

using SteadyClock = std::chrono::steady_clock;

// After a stall, animations go on from where they were rather than jump to their ends.
constexpr float kLongestFrame = 0.25f;

// Even with the cap lifted the game does not spin.
constexpr int kHighestFrameRate = 240;

SteadyClock::duration FramePeriod() {
  const int target = Time::TargetFrameRate();
  return SteadyClock::duration(std::chrono::seconds(1)) / (target > 0 ? target : kHighestFrameRate);
}

std::optional<Rect> FocusedField() {
  const InputField* field = InputField::Focused();
  return field ? std::optional(field->GetObject().ScreenRect()) : std::nullopt;
}

}  // namespace

void RunMainLoop(Engine& engine, GameWindow& window) {
  SteadyClock::time_point due = SteadyClock::now();
  SteadyClock::time_point lastFrame = due - FramePeriod();
  while (!window.IsClosed()) {
    const SteadyClock::time_point now = SteadyClock::now();
    for (InputEvent& event : window.Poll()) engine.Post(std::move(event));
    engine.RunFrame(std::min(std::chrono::duration<float>(now - lastFrame).count(), kLongestFrame));
    window.SetTextField(FocusedField());
    window.Show(engine.Picture());

    // A late frame is not made up for.
    lastFrame = now;
    due = std::max(due + FramePeriod(), SteadyClock::now());
    std::this_thread::sleep_until(due);
  }
}
