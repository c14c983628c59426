/*
 * Brings a picture to its place by a rise, a drop, a zoom or a fly. A Begin method notes the
 * present position or scale as the goal, sets the picture back to where it starts, shows it and
 * raises a flag; Update then works on it each frame until the flag falls. Begin has to come after
 * Start, which would hide the picture again.
 */
#include "shell/opening/open_scene_item_animation.h"

#include "engine/frame_time.h"
#include "engine/object.h"
#include "tables/sound_helper.h"

namespace {

// In world units, seconds and degrees.
constexpr float kRiseDepth = 15;
constexpr float kRiseSeconds = 0.3f;
constexpr float kDropHeight = 2;
constexpr float kDropSpeed = 10;
constexpr float kZoomSeconds = 0.2f;
constexpr Vec2 kFlyOrigin{3, 0};
constexpr float kFlySeconds = 0.3f;
constexpr float kFlySpin = 360;

constexpr char kTakeOffSound[] = "jifei";
constexpr char kLandSound[] = "luodi";
constexpr char kPopSound[] = "beng";

}  // namespace

// The exchange moves the picture and yields its old position as the goal. It must therefore be at
// rest in its place: begun again halfway, it would stop halfway.
void OpenSceneItemAnimation::BeginFrom(Vec2 start) {
  targetPos_ = std::exchange(GetObject().position, start);
  SetActive(true);
}

void OpenSceneItemAnimation::BeginMoveUp() {
  BeginFrom(GetObject().position - Vec2{0, kRiseDepth});
  startMoveUp_ = true;
  SoundHelper::PlayAudio(kTakeOffSound);
}

void OpenSceneItemAnimation::BeginDrop() {
  BeginFrom(GetObject().position + Vec2{0, kDropHeight});
  startDrop_ = true;
}

void OpenSceneItemAnimation::BeginZoom() {
  // Only x is kept and later used for both axes, so the scale has to be uniform.
  targetScale_ = std::exchange(GetObject().scale, {}).x;
  SetActive(true);
  startZoom_ = true;
  SoundHelper::PlayAudio(kPopSound);
}

void OpenSceneItemAnimation::BeginFly() {
  BeginFrom(kFlyOrigin);
  // Needs the targetPos_ that BeginFrom has just set.
  tempV_ = targetPos_ - kFlyOrigin;
  startFly_ = true;
  SoundHelper::PlayAudio(kTakeOffSound);
}

bool OpenSceneItemAnimation::Advance(Vec2 step) {
  Vec2& position = GetObject().position;
  position += step;
  const Vec2 ahead = targetPos_ - position;
  // The product turns negative once the goal lies behind. From y 0.1 a step of -0.16 to a goal at
  // 0 leaves 0.06 ahead: 0.06 * -0.16 < 0, so it is put at 0.
  const bool isPast = ahead.x * step.x + ahead.y * step.y < 0;
  if (isPast) position = targetPos_;
  return !isPast;
}

void OpenSceneItemAnimation::Update() {
  Object& object = GetObject();
  const float delta = Time::Delta();
  if (startMoveUp_) startMoveUp_ = Advance({0, kRiseDepth / kRiseSeconds * delta});
  if (startDrop_) {
    startDrop_ = Advance({0, -kDropSpeed * delta});
    if (!startDrop_) SoundHelper::PlayAudio(kLandSound);
  }
  if (startZoom_) {
    // The cap makes the last scale equal the goal exactly, which ends the zoom below.
    const float scale = std::min(targetScale_, object.scale.x + targetScale_ / kZoomSeconds * delta);
    object.scale = {scale, scale};
    startZoom_ = scale < targetScale_;
  }
  if (startFly_) {
    object.rotation += kFlySpin * delta;
    // A share of the whole way, so near and far places both take 0.3 seconds.
    startFly_ = Advance(tempV_ * (delta / kFlySeconds));
    if (!startFly_) SoundHelper::PlayAudio(kLandSound);
  }
}
