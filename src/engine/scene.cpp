/*
 * Owns the active scene and runs its components' steps. A change of scene is only noted by Load
 * and carried out by EndFrame, which frees destroyed objects, tears down the old scene and then
 * builds the new one. Steps walk a list gathered depth first from the active objects, and since a
 * step may deactivate others, each loop tests a component again before running it.
 */
#include "engine/scene.h"

#include <map>
#include <optional>

#include "engine/frame_time.h"
#include "platform/log.h"

namespace {

std::map<std::string, Scene::Builder> builders;
std::unique_ptr<Scene> active;
std::optional<std::string> requested;

// Destroyed objects stay in memory to the end of the frame, so a step may destroy the object it runs on.
std::vector<std::unique_ptr<Object>> buried;

// Something was made or activated since the components were last looked through.
bool anyArrived = false;

}  // namespace

Scene::Scene(std::string name)
    : name_(std::move(name)),
      controllers_(root_.AddChild("Controllers")),
      world_(root_.AddChild("World")),
      canvas_(root_.AddChild("Canvas")),
      camera_(world_) {
  root_.isSceneRoot_ = true;
  canvas_.SetSize(kScreen.Size());
  canvas_.position = kScreen.Centre();
}

void Scene::Register(const std::string& name, Builder builder) { builders[name] = std::move(builder); }

void Scene::Load(const std::string& name) {
  // Only registered names get through, so the lookup in EndFrame finds its builder. A second
  // request in the same frame replaces the first.
  if (builders.contains(name)) {
    requested = name;
  } else {
    Log::Error("no scene named {}", name);
  }
}

bool Scene::Exists() { return active != nullptr; }

Scene& Scene::Active() { return *active; }

const std::string& Scene::ActiveName() {
  static const std::string kNone;
  return active ? active->name_ : kNone;
}

void Scene::NoteArrival() { anyArrived = true; }

void Scene::Bury(std::unique_ptr<Object> object) { buried.push_back(std::move(object)); }

void Scene::EndFrame() {
  // The list is emptied before its objects die, so a destructor that buries another object does
  // not change the vector being cleared.
  std::exchange(buried, {}).clear();
  if (!requested) return;
  // A copy, since Unload resets the request.
  const std::string name = *requested;
  Unload();
  // A list that lifted the cap while it filled is gone with its scene.
  Time::SetTargetFrameRate(Time::kNormalFrameRate);
  Log::Info("scene {}", name);
  active.reset(new Scene(name));
  builders.at(name)(*active);
}

void Scene::Unload() {
  Sequences::Clear();
  active.reset();
  std::exchange(buried, {}).clear();
  requested.reset();
}

void Scene::Collect(const Object& object) {
  if (!object.active_) return;
  for (const auto& component : object.components_) collected_.push_back(component.get());
  for (const auto& child : object.children_) Collect(*child);
}

// A copy, since steps change the tree.
const std::vector<Component*>& Scene::ActiveComponents() {
  collected_.clear();
  Collect(root_);
  return collected_;
}

void Scene::RunCreationSteps() {
  // The flag is lowered before the pass, so something that Start adds raises it again and gets
  // another pass; started_ keeps the others from starting twice.
  while (std::exchange(anyArrived, false)) {
    for (Component* component : ActiveComponents()) {
      if (component->started_ || !component->IsActiveInScene()) continue;
      component->started_ = true;
      component->Start();
    }
  }
}

void Scene::RunFrameSteps() {
  for (Component* component : ActiveComponents()) {
    if (!component->started_ || !component->IsActiveInScene()) continue;
    component->updatedFrame_ = Time::FrameCount();
    component->Update();
  }
}

void Scene::CatchUp() {
  // Lets late arrivals start and, if they ask for it, update before they are drawn. An Update that
  // adds more causes another round, and the frame stamp keeps a component from updating twice.
  for (bool again = anyArrived; again;) {
    RunCreationSteps();
    again = false;
    for (Component* component : ActiveComponents()) {
      if (!component->UpdatesBeforeDrawn() || component->updatedFrame_ == Time::FrameCount()) continue;
      if (!component->IsActiveInScene()) continue;
      component->updatedFrame_ = Time::FrameCount();
      component->Update();
      again = anyArrived;
    }
  }
}
