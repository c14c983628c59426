// Plays the real game with no window, a fixed clock and a seed, by touches alone. There is one driver at a time.
//
//   Driver game({.saveDir = folder});
//   game.Start();
//   game.PassOpening();
//   game.Tap("ClickUI:stage");
//
// Points are the engine's: origin bottom left, y up. What cannot be done throws Driver::Failure.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene.h"
#include "platform/clock.h"
#include "platform/draw_list.h"
#include "platform/input.h"
#include "platform/log.h"
#include "playtest/probe.h"
#include "playtest/screen.h"
#include "tables/scene_names.h"

class Engine;
class Offscreen;

struct DriverOptions {
  std::string saveDir;
  std::uint64_t seed = 1;
  Clock::LocalTime now = Clock::Midnight(2026, 1, 15) + Clock::kSecondsPerDay / 2;
  std::string assets;     // Empty: those beside the program.
  std::string server;     // Empty: every request fails as a network error.
  bool clockRuns = true;  // False: the wall clock moves by Skip alone, so the game earns nothing between two skips.
};

class Driver {
 public:
  static constexpr int kFramesPerSecond = 30;

  struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
  };

  struct LogLine {
    Log::Level level;
    std::string text;
  };

  // Replaces the clock, the seed, the folders, the keyring, the sound and the log's listener, and registers the scenes.
  explicit Driver(const DriverOptions& options);
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;
  ~Driver();

  // Builds a scene and runs its first frame.
  void Start(const std::string& scene = SceneName::kOpening);

  // Quits without saving and starts again. The files, the keyring and the wall clock stay.
  void Restart();

  // Sits through the intro, taps, and runs the town's first frame.
  void PassOpening();

  // While a request is under way, a frame takes up to its length in real time.
  void UseServer(const std::string& url);

  // Time.

  void Step(int frames = 1);
  void StepSeconds(float seconds) { Step(static_cast<int>(std::ceil(seconds * kFramesPerSecond))); }
  void StepUntil(const std::function<bool()>& isDone, int mostFrames = 30 * kFramesPerSecond);
  void Settle();              // Until the input lock is free.
  void Skip(double seconds);  // Moves the wall clock, forwards or back; no frame.
  std::int64_t Frames() const { return frames_; }
  Clock::LocalTime Now() const;
  void AfterEachFrame(std::function<void()> call) { afterEachFrame_ = std::move(call); }  // Also inside actions.
  double TakeSlowestFrame() { return std::exchange(slowestFrame_, 0.0); }  // In seconds of real time, since last asked.

  // One finger. Down, Move and Up take a frame each.

  void Down(Vec2 point);
  void Move(Vec2 point);
  void Up();
  void TapAt(Vec2 point);         // Down, Up and two more frames.
  void Drag(Vec2 from, Vec2 to);  // The finger rests before it lifts, so a list does not coast.

  // These wait a few seconds for a match to appear and come to rest, drag its list until it is in sight, and tap it.
  // Of several matches they take the first that a finger can reach. Paths and texts are those of playtest/screen.h.
  void Tap(std::string_view path);
  void TapText(std::string_view text);
  void Tap(Object& object);
  Vec2 Reach(Object& object);  // The same without the tap; gives the point to touch.

  // Replaces the text of the focused field, then one frame.
  void Type(std::string text);

  // Looking.

  Object& Find(std::string_view path) const;  // The first match.
  bool Has(std::string_view path) const { return !Screen::Named(path).empty(); }
  bool CanTap(std::string_view path) const;  // Now, with no scrolling.
  bool Shows(std::string_view text) const { return !Screen::Showing(text).empty(); }
  std::string TextOf(std::string_view path) const { return Screen::TextBelow(Find(path)); }
  std::string TopDialog() const;  // Its class name, or "".

  const DrawList& Picture() const;
  void Shot(const std::string& file);

  // Each gives what came since it was last called. Problems are warnings and errors; sounds are resource paths.
  std::vector<LogLine> TakeLog();
  std::vector<std::string> TakeProblems();
  std::vector<std::string> TakeSounds();

 private:
  class SoundRecorder;
  using Search = std::function<std::vector<Object*>()>;

  Engine& Running() const;
  void Touch(InputEvent::Kind kind, Vec2 point);
  Vec2 Reach(const Search& search, const std::string& description);
  bool ScrollTowards(const Object& object);

  Clock::LocalTime clockAtFrameZero_;
  std::int64_t frames_ = 0;
  bool clockRuns_ = true;
  std::function<void()> afterEachFrame_;
  double slowestFrame_ = 0;
  Vec2 finger_;
  std::vector<LogLine> log_;
  std::vector<std::string> problems_;
  std::shared_ptr<SoundRecorder> sounds_;
  std::unique_ptr<Offscreen> offscreen_;
  std::unique_ptr<Engine> engine_;
};
