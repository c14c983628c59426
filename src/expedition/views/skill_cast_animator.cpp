/*
 * Plays one reusable banner: ShowAnimator moves it down and restarts the phases, and Update
 * carries it through the rise and the fade. Start must run before the first ShowAnimator, since it
 * records the resting place at which the rise ends.
 */
#include "expedition/views/skill_cast_animator.h"

#include <algorithm>

#include "engine/frame_time.h"
#include "shell/theme/theme.h"
#include "tables/skill_helper.h"
#include "tables/sprite_helper.h"

namespace {

constexpr float kBanner = 180;
constexpr float kRise = 400;
constexpr float kRiseSpeed = 800;

}  // namespace

void SkillCastAnimator::Build() {
  Compose(*this, Stack({
                           Picture("ui/glow"),
                           Icon("", kBanner * 0.62f).At(Anchor::kCentre).LINK(goImage),
                       })
                     .Size(kBanner));
}

void SkillCastAnimator::Start() {
  main = this;
  oPos = GetObject().position;
  GetObject().SetActive(false);
}

void SkillCastAnimator::ShowAnimator(const std::string& skillId) {
  const auto skill = SkillHelper::GetSkillData(skillId);
  goImage->sprite = skill ? SpriteHelper::GetSprite(skill->spriteId) : nullptr;
  GetObject().SetActive(true);
  phase = 0;
  alpha = 0;
  scale = 0.5f;
  GetObject().position.y -= kRise;
  Apply();
}

void SkillCastAnimator::Apply() {
  GetObject().tint = Colors::kWhite.WithAlpha(alpha);
  GetObject().scale = {scale, scale};
}

void SkillCastAnimator::Update() {
  // Applied before the step, so the alpha of 0 that ends the fade reaches the screen one frame
  // later, in phase 2.
  Apply();
  const float dt = Time::Delta();
  Object& banner = GetObject();
  switch (phase) {
    case 0:
      if (banner.position.y < oPos.y) {
        // A rise of 400 at 800 a second takes half a second; alpha and scale both reach 1 after a
        // third of a second, as 0.5 + 1.5 / 3 = 1.
        banner.position.y += kRiseSpeed * dt;
        alpha = std::min(1.0f, alpha + 3 * dt);
        scale = std::min(1.0f, scale + 1.5f * dt);
      } else {
        phase = 1;
      }
      break;
    case 1:
      alpha = std::max(0.0f, alpha - 2 * dt);
      scale += 2 * dt;
      if (alpha <= 0) phase = 2;
      break;
    default:
      break;
  }
}
