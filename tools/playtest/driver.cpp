/*
 * Runs the engine frame by frame and feeds it one finger's touches. Step is the heart of it:
 * touches, waits and drags all end there, and its frame count also moves the game's clock, so game
 * time follows frames and Skip, not real time. Tap goes through Reach, which searches the screen
 * again after each frame, scrolls lists where needed and returns a point once it is at rest. The
 * constructor puts process-wide services in place, Start must come before any frame, and the
 * destructor takes back the hooks that point at the driver.
 */
#include "playtest/driver.h"

#include <algorithm>
#include <chrono>

#include "app/game.h"
#include "engine/engine.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "platform/audio.h"
#include "platform/files.h"
#include "platform/keyring.h"
#include "platform/offscreen.h"
#include "platform/random.h"
#include "platform/resources.h"
#include "platform/settings.h"
#include "playtest/paced_client.h"

namespace {

// In frames of waiting, or drags of a list.
constexpr int kPatience = 4 * Driver::kFramesPerSecond;

// Something that keeps moving for this long is tapped as it moves.
constexpr int kFramesToComeToRest = Driver::kFramesPerSecond;

// A drag moves in three equal parts, one a frame, then holds still for nine frames, 0.3 s of game
// time.
constexpr int kDragFrames = 3;
constexpr int kRestFrames = 9;

}  // namespace

// Notes the path of each clip in the order played. Music is also handed on to SilentOutput,
// effects are not.
class Driver::SoundRecorder : public Audio::SilentOutput {
 public:
  void PlayEffect(const AudioClip& clip, float) override { played.push_back(clip.path); }

  void PlayMusic(const AudioClip& clip, float volume) override {
    played.push_back(clip.path);
    SilentOutput::PlayMusic(clip, volume);
  }

  std::vector<std::string> played;
};

Driver::Driver(const DriverOptions& options)
    : clockAtFrameZero_(options.now), clockRuns_(options.clockRuns), sounds_(std::make_shared<SoundRecorder>()) {
  Resources::SetFolder(options.assets);
  // Thrown before the clock and the log get callbacks that hold this object. No destructor runs
  // for a constructor that throws, so nothing would remove them.
  if (const std::optional<std::string> fault = Game::InstallationFault()) throw Failure(*fault);
  Files::SetDataFolder(options.saveDir);
  Random::Seed(options.seed);
  Clock::SetSource([this] { return Now(); });
  Keyring::Install(std::make_shared<MemoryKeyring>());
  Audio::Install(sounds_);
  UseServer(options.server);
  Log::SetListener([this](Log::Level level, const std::string& text) {
    log_.push_back({level, text});
    if (level != Log::Level::info) problems_.push_back(text);
  });
  Game::RegisterScenes();
}

Driver::~Driver() {
  // The engine goes first, while the clock and the log's listener still work, since its teardown
  // may use them. Both callbacks hold this object and must be gone before its members are.
  engine_.reset();
  Probe::ForgetRun();
  Log::SetListener({});
  Clock::SetSource({});
}

void Driver::Start(const std::string& scene) {
  // Assigning a new engine directly would build it while the old one still lived; the reset keeps
  // the two from overlapping.
  engine_.reset();
  engine_ = std::make_unique<Engine>(scene);
  if (!Scene::Exists()) throw Failure("there is no scene named " + scene);
  Step();
}

void Driver::Restart() {
  engine_.reset();
  // Static state outlives the engine, so without this the new run would begin with the old run's
  // data and dialogs.
  Probe::ForgetRun();
  sounds_->StopMusic();
  Start();
}

void Driver::PassOpening() {
  StepUntil([this] { return Has("goTextPrompt"); });
  TapAt(kScreen.Centre());
  StepUntil([] { return Scene::ActiveName() == SceneName::kTown; });
  Step();
}

void Driver::UseServer(const std::string& url) {
  platform::Settings().server = url;
  Http::Install(NewPacedClient(1.0f / kFramesPerSecond));
}

Engine& Driver::Running() const {
  if (!engine_) throw Failure("the game has not been started");
  return *engine_;
}

void Driver::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    // Counted before the frame runs, so the game reads the new time within that frame.
    ++frames_;
    const auto start = std::chrono::steady_clock::now();
    Running().RunFrame(1.0f / kFramesPerSecond);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    // Only the engine's work is timed; the callback after the frame is left out.
    slowestFrame_ = std::max(slowestFrame_, took.count());
    if (afterEachFrame_) afterEachFrame_();
  }
}

// Asks before the first frame, so a condition that already holds costs none. With mostFrames at 2
// it asks three times and throws after the second frame.
void Driver::StepUntil(const std::function<bool()>& isDone, int mostFrames) {
  for (int frame = 0; !isDone(); ++frame) {
    if (frame == mostFrames) {
      throw Failure(fmt::format("still waiting after {} frames in {} (lock {}, top dialog \"{}\")", frame,
                                Scene::ActiveName(), Probe::LockCount(), TopDialog()));
    }
    Step();
  }
}

void Driver::Settle() {
  StepUntil([] { return Probe::LockCount() == 0; });
}

void Driver::Skip(double seconds) { clockAtFrameZero_ += seconds; }

Clock::LocalTime Driver::Now() const {
  // 90 frames add 3 s. With clockRuns false the frames add nothing.
  return clockAtFrameZero_ + (clockRuns_ ? static_cast<double>(frames_) / kFramesPerSecond : 0.0);
}

void Driver::Touch(InputEvent::Kind kind, Vec2 point) {
  // Remembered so that Up lifts the finger where it last was.
  finger_ = point;
  Running().Post({.kind = kind, .position = point});
  Step();
}

void Driver::Down(Vec2 point) { Touch(InputEvent::Kind::down, point); }

void Driver::Move(Vec2 point) { Touch(InputEvent::Kind::move, point); }

void Driver::Up() { Touch(InputEvent::Kind::up, finger_); }

void Driver::TapAt(Vec2 point) {
  Down(point);
  Up();
  Step(2);
}

void Driver::Drag(Vec2 from, Vec2 to) {
  Down(from);
  for (int frame = 1; frame <= kDragFrames; ++frame) Move(Lerp(from, to, static_cast<float>(frame) / kDragFrames));
  Step(kRestFrames);
  Up();
}

void Driver::Tap(std::string_view path) {
  TapAt(Reach([path] { return Screen::Named(path); }, std::string(path)));
}

void Driver::TapText(std::string_view text) {
  TapAt(Reach([text] { return Screen::Showing(text); }, fmt::format("the text \"{}\"", text)));
}

void Driver::Tap(Object& object) { TapAt(Reach(object)); }

Vec2 Driver::Reach(Object& object) {
  // The search is repeated after frames in which the object may go away, hence a handle and not
  // the bare reference.
  const Handle<Object> target = &object;
  return Reach([target] { return Screen::Where([&](const Object& any) { return &any == target.Get(); }); },
               object.Path());
}

// Searches anew after every frame, since a list may rebuild its rows.
Vec2 Driver::Reach(const Search& search, const std::string& description) {
  std::optional<Vec2> lastPoint;
  int framesInReach = 0;
  // 120 attempts without a point end the search. A point seen in the last attempt keeps it going,
  // so something that shows up late still gets time to come to rest.
  for (int attempt = 0; attempt < kPatience || lastPoint; ++attempt) {
    const std::vector<Object*> matches = search();
    std::optional<Vec2> point;
    for (auto match = matches.begin(); !point && match != matches.end(); ++match) point = Screen::TouchPoint(**match);
    // The same point twice running means at rest. Otherwise each sighting in a new place adds one,
    // and the 31st is accepted while still moving, which also bounds the loop.
    if (point && (point == lastPoint || ++framesInReach > kFramesToComeToRest)) return *point;
    lastPoint = point;
    // A successful scroll has already run frames of its own, so a plain frame is run only when
    // there was nothing to drag.
    if (point || std::ranges::none_of(matches, [this](const Object* match) { return ScrollTowards(*match); })) Step();
  }

  const std::vector<Object*> matches = search();
  const Object* cover = matches.empty() ? nullptr : Pointer::HitTest(matches.front()->ScreenPosition());
  const std::string reason = matches.empty() ? "nothing active matches"
                             : cover         ? "a touch there goes to " + cover->Path()
                                             : "it is off the screen or takes no touches";
  throw Failure(fmt::format("cannot reach {} in {} (top dialog \"{}\"): {}", description, Scene::ActiveName(),
                            TopDialog(), reason));
}

// False, with no frame run, when no list that a finger can reach hides the object.
bool Driver::ScrollTowards(const Object& object) {
  // Goes from the innermost list outwards, so a list within a list moves first.
  for (const Object* above = object.Parent(); above; above = above->Parent()) {
    const ScrollView* list = above->Get<ScrollView>();
    if (!list || !list->CanScroll()) continue;
    const Rect window = above->VisibleRect();
    // At the edge, clear of sliders.
    const Vec2 grip{window.x + 1, window.Centre().y};
    // Positive when the object lies below the grip: with the grip at 300 and the object at -100
    // the finger moves up 400, and the content with it.
    const float distance = grip.y - object.ScreenPosition().y;
    const Object* held = Pointer::HitTest(grip);
    // Less than half the window's height away, the object is already level with this list, so an
    // outer one may be what hides it. The grip must also land on something inside the list, or the
    // drag would move whatever covers it.
    if (std::abs(distance) < window.h / 2 || !held || !Screen::IsWithin(*held, *above)) continue;
    Drag(grip, grip + Vec2{0, std::clamp(distance, -kScreen.h, kScreen.h)});
    return true;
  }
  return false;
}

void Driver::Type(std::string text) {
  InputField* field = InputField::Focused();
  if (!field) throw Failure("no field has the focus");
  field->SetText(std::move(text));
  Step();
}

Object& Driver::Find(std::string_view path) const {
  const std::vector<Object*> matches = Screen::Named(path);
  if (matches.empty()) throw Failure(fmt::format("nothing active matches {} in {}", path, Scene::ActiveName()));
  return *matches.front();
}

bool Driver::CanTap(std::string_view path) const {
  return std::ranges::any_of(Screen::Named(path), [](Object* match) { return Screen::TouchPoint(*match).has_value(); });
}

std::string Driver::TopDialog() const {
  const std::vector<std::string> dialogs = Probe::Dialogs();
  return dialogs.empty() ? "" : dialogs.back();
}

const DrawList& Driver::Picture() const { return Running().Picture(); }

void Driver::Shot(const std::string& file) {
  // Made at the first shot and kept for later ones.
  if (!offscreen_) offscreen_ = std::make_unique<Offscreen>();
  offscreen_->Draw(Picture());
  if (!offscreen_->SavePng(file)) throw Failure("cannot write " + file);
}

std::vector<Driver::LogLine> Driver::TakeLog() { return std::exchange(log_, {}); }

std::vector<std::string> Driver::TakeProblems() { return std::exchange(problems_, {}); }

std::vector<std::string> Driver::TakeSounds() { return std::exchange(sounds_->played, {}); }
