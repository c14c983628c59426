/*
 * Fades the image between opaque and clear, back and forth, while at least one quest can be
 * finished, and otherwise holds it opaque.
 */
#include "town/hud/quest_shining.h"

#include <algorithm>

#include "economy/game_data.h"
#include "engine/frame_time.h"
#include "engine/object.h"
#include "engine/ui/image.h"

namespace {

constexpr float kAlphaPerSecond = 2;

}  // namespace

void QuestShining::Update() {
  if (std::ranges::any_of(GameData::main->listQuests, &Quest::CanFinish)) {
    alpha_ += direction_ * kAlphaPerSecond * Time::Delta();
    if (alpha_ < 0 || alpha_ > 1) direction_ = alpha_ < 0 ? 1 : -1;
    alpha_ = std::clamp(alpha_, 0.0f, 1.0f);
  } else {
    // Resetting both fields makes the next blink start opaque and fade out first.
    alpha_ = 1;
    direction_ = -1;
  }
  GetObject().Get<Image>()->color = Colors::kWhite.WithAlpha(alpha_);
}
