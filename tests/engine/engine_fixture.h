// An engine running an empty scene.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "engine/engine.h"
#include "engine/scene.h"
#include "engine/ui/node.h"

// A component whose steps a test writes in place.
struct Scripted : Component {
  // Empty defaults let a test set only the step it needs, since calling an empty std::function
  // throws.
  std::function<void()> start = [] {};
  std::function<void()> update = [] {};

  void Start() override { start(); }
  void Update() override { update(); }
};

class EngineTest : public testing::Test {
 protected:
  EngineTest() {
    // The engine looks its first scene up by name, so the scene is registered before the engine is
    // built.
    Scene::Register("empty", [](Scene&) {});
    engine.emplace("empty");
  }

  static Object& Canvas() { return Scene::Active().Canvas(); }

  // Every frame lasts 1/30 of a second, so 30 steps make one second.
  void Step(int frames = 1) {
    while (frames-- > 0) engine->RunFrame(1.0f / 30);
  }

  void Finger(InputEvent::Kind kind, Vec2 point) {
    // Posting only queues the event; the frame that follows handles it.
    engine->Post({.kind = kind, .position = point});
    Step();
  }

  void Tap(Vec2 point) {
    Finger(InputEvent::Kind::down, point);
    Finger(InputEvent::Kind::up, point);
  }

  std::optional<Engine> engine;
};
