#include "engine/sequence.h"

#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/frame_time.h"

Wait NextFrame() { return {.frame = Time::FrameCount() + 1}; }

Wait EndOfFrame() { return {.endOfFrame = true}; }

Wait Seconds(float seconds) {
  // Frame lengths are rounded, and 0.6 s must not take a nineteenth frame of 1/30 s.
  constexpr double kTolerance = 1e-4;
  return {.frame = Time::FrameCount() + 1, .time = Time::Now() + seconds - kTolerance};
}

namespace Sequences {
namespace {

struct Running {
  Handle<Component> owner;
  Sequence sequence;
  bool stopped = false;

  bool IsOver() const { return stopped || !owner || sequence.IsDone(); }
};

// A stopped sequence is only marked, since it may be the one that is running; it is dropped between steps.
std::vector<std::unique_ptr<Running>> running;

bool IsDue(const Wait& wait) {
  return Time::FrameCount() >= wait.frame && Time::Now() >= wait.time && (!wait.condition || wait.condition());
}

void Resume(bool endOfFrame) {
  // Sequences that start meanwhile have had their first step already.
  for (std::size_t i = 0, count = running.size(); i < count; ++i) {
    Running& entry = *running[i];
    if (entry.IsOver() || entry.sequence.Waiting().endOfFrame != endOfFrame) continue;
    if (IsDue(entry.sequence.Waiting())) entry.sequence.Resume();
  }
  std::erase_if(running, [](const auto& entry) { return entry->IsOver(); });
}

}  // namespace

void Start(Component& owner, Sequence sequence) {
  if (!owner.IsActiveInScene()) return;
  running.push_back(std::make_unique<Running>(&owner, std::move(sequence)));
  running.back()->sequence.Resume();
}

void Stop(const Component& owner) {
  for (const auto& entry : running) {
    if (entry->owner.Get() == &owner) entry->stopped = true;
  }
}

void StopInactive() {
  for (const auto& entry : running) {
    if (entry->owner && !entry->owner->IsActiveInScene()) entry->stopped = true;
  }
}

void ResumeDue() { Resume(false); }

void ResumeAtEndOfFrame() { Resume(true); }

void Clear() { running.clear(); }

}  // namespace Sequences
