/*
 * Pins down the order of work within a frame and the lifetimes that depend on it: when creation
 * steps run, when sequences resume or end, when destroyed objects vanish, and how queued touches
 * spread over frames. The tests hang small actions on scripted components, run a counted number of
 * frames, and compare what was recorded.
 */
#include "engine/engine_fixture.h"
#include "engine/frame_time.h"
#include "engine/touch.h"

using testing::ElementsAre;

namespace {

using Trace = std::vector<std::string>;

// The action is taken by value so that it lives in the coroutine's own frame; a reference to a
// temporary would dangle after the first wait.
Sequence After(Wait wait, std::function<void()> action) {
  co_await wait;
  action();
}

// Has no end of its own and runs until its owner stops it.
Sequence EachFrame(std::function<void()> action) {
  for (;;) {
    action();
    co_await NextFrame();
  }
}

struct Tracer : Widget {
  explicit Tracer(Trace& trace) : trace(trace) {}
  void Start() override { trace.push_back("late start"); }
  void Update() override { trace.push_back("late update"); }
  Trace& trace;
};

using FrameTest = EngineTest;

TEST_F(FrameTest, RunsItsStagesInOrder) {
  Trace trace;
  Scene::Register("next", [&](Scene&) { trace.push_back("next scene"); });
  Node().OnClick("Go", [&] { trace.push_back("click"); }).Into(Canvas());
  Step();
  // The press gets an earlier frame, so that the click falls in the same frame as the script's
  // first steps.
  Finger(InputEvent::Kind::down, {5, 5});

  Scripted& script = Canvas().Instantiate<Scripted>();
  script.start = [&] { trace.push_back("start"); };
  script.update = [&] {
    trace.push_back("update");
    // A widget made during the update still gets its creation step and its update later in this
    // frame.
    Canvas().Instantiate<Tracer>(trace);
    Scene::Load("next");
  };
  // Started before the other sequence but finishing after it, so the order comes from the stage
  // and not from the start.
  script.StartSequence(After(EndOfFrame(), [&] { trace.push_back("end of frame"); }));
  script.StartSequence(After(NextFrame(), [&] { trace.push_back("sequence"); }));
  Finger(InputEvent::Kind::up, {5, 5});

  EXPECT_THAT(trace, ElementsAre("click", "start", "update", "sequence", "late start", "late update", "end of frame",
                                 "next scene"));
}

TEST_F(FrameTest, CreationStepWaitsUntilFirstActiveAndRunsOnce) {
  int starts = 0;
  Scripted& script = Canvas().Instantiate<Scripted>();
  script.start = [&] { ++starts; };
  script.SetActive(false);
  Step(2);
  EXPECT_EQ(starts, 0);
  // The second activation must not run the creation step again.
  for (const bool active : {true, false, true}) {
    script.SetActive(active);
    Step();
  }
  EXPECT_EQ(starts, 1);
}

TEST_F(FrameTest, SecondsAreCountedInWholeFrames) {
  std::int64_t doneAt = 0;
  Canvas().Instantiate<Scripted>().StartSequence(After(Seconds(0.6f), [&] { doneAt = Time::FrameCount(); }));
  Step(30);
  // 0.6 seconds at 30 frames a second are 18 frames; rounding in the float sum must not add a
  // nineteenth.
  EXPECT_EQ(doneAt, 18);
}

TEST_F(FrameTest, ASequenceEndedFromWithinFinishesItsStep) {
  const std::function<void(Scripted&)> endings[] = {
      [](Scripted& owner) { owner.StopAllSequences(); },
      [](Scripted& owner) { owner.GetObject().Parent()->Destroy(); },
      [](Scripted& owner) {
        // Switching back on within the same step does not revive the sequence.
        owner.GetObject().Parent()->SetActive(false);
        owner.GetObject().Parent()->SetActive(true);
      },
  };
  for (const auto& end : endings) {
    int begun = 0;
    int finished = 0;
    Scripted& owner = Canvas().AddChild().Instantiate<Scripted>();
    owner.StartSequence(EachFrame([&] {
      // The ending comes in the middle of the second round. The coroutine's state must outlive it,
      // because the round goes on to count itself finished; no third round begins.
      if (++begun == 2) end(owner);
      ++finished;
    }));
    Step(4);
    EXPECT_EQ(begun, 2);
    EXPECT_EQ(finished, 2);
  }
}

TEST_F(FrameTest, HandlesAndWeakCallbacksEmptyWhenTheirTargetIsGone) {
  int calls = 0;
  Object& parent = Canvas().AddChild();
  const Handle<Scripted> child = &parent.Instantiate<Scripted>();
  const std::function<void()> callback = child->Weak([&] { ++calls; });

  parent.Destroy();
  // The child leaves its parent at once, but the object lives on until the frame has run. The
  // first callback therefore still counts, and the second finds its target gone.
  EXPECT_EQ(Canvas().ChildCount(), 0);
  callback();
  Step();
  callback();
  EXPECT_FALSE(child);
  EXPECT_EQ(calls, 1);
}

TEST_F(FrameTest, QuickClicksBeginAndEndInFramesOfTheirOwn) {
  std::vector<Touch::Phase> phases;
  Canvas().Instantiate<Scripted>().update = [&] {
    if (Touches::Single()) phases.push_back(Touches::Single()->phase);
  };
  // All four events are queued before any frame runs, yet each phase must be seen in a frame of
  // its own, so none is merged away.
  for (int i = 0; i < 2; ++i) {
    engine->Post({.kind = InputEvent::Kind::down});
    engine->Post({.kind = InputEvent::Kind::up});
  }
  Step(6);
  EXPECT_THAT(phases, ElementsAre(Touch::Phase::began, Touch::Phase::ended, Touch::Phase::began, Touch::Phase::ended));
}

TEST_F(FrameTest, RaysHitTheTopmostColliderWhereTheCameraSeesIt) {
  Scene& scene = Scene::Active();
  for (const char* name : {"under", "over"}) {
    Node().Name(name).Size(1).With<Collider>().Into(scene.World()).position = {2, -10};
  }
  scene.MainCamera().SetPosition({0, -10});
  // The colliders' right edge is 2.5 units from the camera. It falls between 240 and 260 pixels
  // from the screen's centre at 360, so 600 hits and 620 misses.
  EXPECT_EQ(scene.MainCamera().Raycast({600, 640}), scene.Find("over"));
  EXPECT_EQ(scene.MainCamera().Raycast({620, 640}), nullptr);
}

}  // namespace
