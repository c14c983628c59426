// The opening scene: the town assembles itself while the tables load, and a touch leads into it.
#pragma once

#include <array>
#include <string>

#include "engine/component.h"

class Label;
class OpenSceneItemAnimation;
class Scene;

class OpenMain : public Component {
 public:
  enum class State { intro, waiting, closing };

  // Indices of gos0. The buildings that drop lie between kLand and kSky, and what zooms between kPrompt and kEmblem.
  static constexpr int kLand = 0;
  static constexpr int kSky = 10;
  static constexpr int kPrompt = 11;
  static constexpr int kEmblem = 17;
  static constexpr int kRibbon = 18;

  static inline Handle<OpenMain> main;

  static void BuildScene(Scene& scene);

  std::array<Handle<Object>, 19> gos0;
  State state = State::intro;
  bool loadDone = false;

  void Start() override;
  void Update() override;

 private:
  Sequence FirstAnimation();
  Sequence LoadSprites();
  Sequence SecondAnimation();
  void Go();

  OpenSceneItemAnimation& Item(int index) const;
  bool TryLoad(void (*load)());
  void ShowError(const std::string& message);

  Handle<Object> goTextTitle;
  bool failed_ = false;
};
