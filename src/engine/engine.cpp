/*
 * Turns posted events into touches and pointer calls, steps the scene, and paints the outcome into
 * the picture. Layout follows the scene's steps and the sequences that are due, so the picture
 * shows what they changed. Sequences waiting for the end of the frame resume after painting, so
 * their changes show in the next picture.
 */
#include "engine/engine.h"

#include <algorithm>

#include "engine/frame_time.h"
#include "engine/painter.h"
#include "engine/scene.h"
#include "engine/touch.h"
#include "engine/ui/input_field.h"

Engine::Engine(const std::string& firstScene) {
  Time::Reset();
  Touches::Edit().clear();
  Scene::Load(firstScene);
  Scene::EndFrame();
}

Engine::~Engine() { Scene::Unload(); }

void Engine::Post(InputEvent event) { events_.push_back(std::move(event)); }

void Engine::RunFrame(float seconds) {
  Time::BeginFrame(seconds);
  Scene& scene = Scene::Active();

  ReadInput();
  scene.RunCreationSteps();
  scene.RunFrameSteps();
  Sequences::ResumeDue();

  scene.CatchUp();
  Layout::Update(scene.Canvas());
  picture_.clear();
  Painter::Paint(scene.Root(), picture_);

  Sequences::ResumeAtEndOfFrame();
  Scene::EndFrame();
}

void Engine::ReadInput() {
  std::vector<Touch>& touches = Touches::Edit();
  // Ended touches go only now, so that the scene had one frame to see them.
  std::erase_if(touches, [](const Touch& touch) { return touch.phase == Touch::Phase::ended; });
  for (Touch& touch : touches) touch.phase = Touch::Phase::held;
  while (!events_.empty() && Apply(events_.front())) events_.pop_front();
}

// False when the event has to wait for the next frame.
bool Engine::Apply(const InputEvent& event) {
  using Kind = InputEvent::Kind;
  std::vector<Touch>& touches = Touches::Edit();
  const auto touch = std::ranges::find(touches, event.finger, &Touch::finger);
  const bool known = touch != touches.end();

  switch (event.kind) {
    case Kind::down:
      // A finger that is still down swallows a second landing; one that lifted in this frame makes
      // the landing wait.
      if (known) return touch->phase != Touch::Phase::ended;
      touches.push_back({event.finger, Touch::Phase::began, event.position});
      pointer_.Down(event.finger, event.position);
      break;
    case Kind::move:
    case Kind::up:
      if (!known || touch->phase == Touch::Phase::ended) break;
      // Waiting lets the scene see the landing for a frame. ReadInput stops at a waiting event,
      // which keeps the events behind it in order.
      if (touch->phase == Touch::Phase::began) return false;
      touch->position = event.position;
      pointer_.Move(event.finger, event.position);
      if (event.kind == Kind::up) {
        touch->phase = Touch::Phase::ended;
        pointer_.Up(event.finger, event.position);
      }
      break;
    case Kind::wheel:
      pointer_.Wheel(event.position, event.amount);
      break;
    case Kind::text:
    case Kind::composing:
    case Kind::backspace:
    case Kind::enter:
      if (InputField* field = InputField::Focused()) field->OnKey(event);
      break;
  }
  return true;
}
