// The banner with a skill's picture that rises and fades when a hero casts it.
#pragma once

#include <string>

#include "engine/object.h"

class Image;

class SkillCastAnimator : public Widget {
 public:
  static inline Handle<SkillCastAnimator> main;

  Vec2 oPos;      // Where it rests, on the canvas.
  int phase = 2;  // 0 rising, 1 fading, 2 done.
  float alpha = 0;
  float scale = 0.5f;

  void ShowAnimator(const std::string& skillId);

  void Build() override;
  void Start() override;
  void Update() override;

 private:
  void Apply();

  Handle<Image> goImage;
};
