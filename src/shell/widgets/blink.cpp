/*
 * Moves the alpha by the frame time between 0.5 and 1, clamping and turning round at each end,
 * half a second each way.
 */
#include "shell/widgets/blink.h"

#include "engine/frame_time.h"
#include "engine/object.h"
#include "engine/ui/image.h"

void blink::Update() {
  constexpr float kFaintest = 0.5f;
  a_ += Time::Delta() * static_cast<float>(d_);
  if (a_ < kFaintest) {
    a_ = kFaintest;
    d_ = 1;
  } else if (a_ > 1) {
    a_ = 1;
    d_ = -1;
  }
  if (Image* image = GetObject().Get<Image>()) image->color = Colors::kWhite.WithAlpha(a_);
}
