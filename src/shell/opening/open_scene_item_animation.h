// The ways in which a picture of the opening scene arrives at its place. It is hidden until one begins.
#pragma once

#include "engine/component.h"
#include "platform/geometry.h"

class OpenSceneItemAnimation : public Component {
 public:
  void BeginMoveUp();
  void BeginDrop();
  void BeginZoom();
  void BeginFly();

  void Start() override { SetActive(false); }
  void Update() override;

 private:
  void BeginFrom(Vec2 start);

  // Moves on, and says whether the move goes on; once past its place the picture is put exactly there.
  bool Advance(Vec2 step);

  bool startZoom_ = false;
  bool startFly_ = false;
  bool startMoveUp_ = false;
  bool startDrop_ = false;
  float targetScale_ = 1;
  Vec2 targetPos_;
  Vec2 tempV_;  // The whole distance of a fly.
};
