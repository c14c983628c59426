// Scenes: a world seen by a camera, under a canvas of interface. One is active at a time.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/camera.h"
#include "engine/object.h"

class Scene {
 public:
  // Fills an empty scene. It runs before every creation step, so this is where a controller is set up.
  using Builder = std::function<void(Scene&)>;

  static void Register(const std::string& name, Builder builder);

  // The change happens at the end of the frame.
  static void Load(const std::string& name);

  static bool Exists();
  static Scene& Active();
  static const std::string& ActiveName();  // Empty when there is no scene.

  // Per-frame steps run in the order of the tree: Controllers, World, Canvas.
  Object& Root() { return root_; }
  Object& Controllers() { return controllers_; }
  Object& World() { return world_; }
  Object& Canvas() { return canvas_; }  // A stack that fills the screen.
  Camera& MainCamera() { return camera_; }

  Object* Find(const std::string& name) const { return root_.FindDescendant(name); }

 private:
  friend class Engine;
  friend class Object;

  explicit Scene(std::string name);

  static void NoteArrival();
  static void Bury(std::unique_ptr<Object> object);
  static void EndFrame();
  static void Unload();

  void RunCreationSteps();
  void RunFrameSteps();
  void CatchUp();
  const std::vector<Component*>& ActiveComponents();
  void Collect(const Object& object);

  std::string name_;
  Object root_;
  Object& controllers_;
  Object& world_;
  Object& canvas_;
  Camera camera_;
  std::vector<Component*> collected_;
};
