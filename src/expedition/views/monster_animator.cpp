/*
 * Plays short animations on a monster's picture, driven by one countdown. Starting one sets the
 * kind and the timer; Update plays it until the time runs out, then Reset restores the picture and
 * the effect layer goes off.
 */
#include "expedition/views/monster_animator.h"

#include "engine/camera.h"
#include "engine/frame_time.h"
#include "platform/random.h"
#include "tables/sprite_helper.h"

namespace {

constexpr float kSeconds = 0.5f;
constexpr float kShakeReach = 0.3f;  // World units: almost a third of a block.
constexpr float kRestScale = 0.98f;
// Less the time left, this gives the swell: 1.68 - 0.5 = 1.18 at the start, nearly 1.68 at the
// end, then Reset drops it to 0.98.
constexpr float kSwellBase = 0.7f + kRestScale;

}  // namespace

void MonsterAnimator::Start() { goEffect->SetActive(false); }

void MonsterAnimator::Update() {
  if (timer <= 0) return;
  switch (animate) {
    case Animation::shake:
      goMonster->position = Random::LooksInsideUnitCircle() * kShakeReach;
      break;
    case Animation::attack: {
      const float s = kSwellBase - timer;
      goMonster->scale = {s, s};
      break;
    }
    case Animation::cover:
    case Animation::none:
      break;
  }
  timer -= Time::Delta();
  if (timer <= 0) {
    Reset();
    goEffect->SetActive(false);
  }
}

void MonsterAnimator::Shake() {
  animate = Animation::shake;
  timer = kSeconds;
}

void MonsterAnimator::Attack() {
  animate = Animation::attack;
  timer = kSeconds;
}

void MonsterAnimator::Cover(const std::string& SpriteId) {
  animate = Animation::cover;
  timer = kSeconds;
  goEffect->SetActive(true);
  goEffect->Get<SpriteRenderer>()->sprite = SpriteHelper::GetSprite(SpriteId);
}

void MonsterAnimator::Reset() {
  animate = Animation::none;
  timer = 0;
  goMonster->position = {};
  goMonster->scale = {kRestScale, kRestScale};
}
