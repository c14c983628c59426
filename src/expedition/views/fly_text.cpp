#include "expedition/views/fly_text.h"

#include <algorithm>
#include <cmath>

#include "engine/frame_time.h"
#include "platform/random.h"
#include "shell/theme/theme.h"

namespace {

constexpr Font kNormalFont{25, false};
constexpr Font kCriticalFont{45, true};
constexpr float kSpeed = 90;
constexpr float kStartScale = 1.2f;
constexpr float kCriticalGrowth = 0.1f;   // Per frame,
constexpr float kCriticalLargest = 2.4f;  // up to this.
constexpr float kFadeSeconds = 0.4f;

// The fight rules name plain colours; pure blue and red are too dark to read over the floor, so each is shown in the
// palette's shade of it.
Color Shown(Color named) {
  struct Shade {
    Color named;
    Color shown;
  };
  constexpr Shade kShades[] = {{Colors::kRed, Palette::kRed},
                               {Colors::kBlue, Palette::kBlue},
                               {Colors::kGreen, Palette::kGoodText},
                               {Colors::kYellow, Palette::kGold}};
  for (const Shade& shade : kShades) {
    if (shade.named == named) return shade.shown;
  }
  return named;
}

}  // namespace

FlyText& FlyText::Create(Object& layer, Vec2 startPoint, std::string text, Color color, bool crt) {
  FlyText& fly = layer.Instantiate<FlyText>();
  fly.startPoint = startPoint;
  fly.text = std::move(text);
  fly.color = color;
  fly.crt = crt;
  return fly;
}

void FlyText::Build() {
  GetObject().EditStyle().anchor = Anchor::kCentre;
  Compose(*this, Outlined(Figure()).LINK(goText));
}

void FlyText::Start() {
  const float r = Random::LooksFloat(-0.5f, 0.5f);
  d = Vec2{r, 1} / std::hypot(r, 1.0f);
  GetObject().scale = {kStartScale, kStartScale};
  if (crt) timer = 2;
  GetObject().position = startPoint - kScreen.Centre();
  goText->SetText(text);
  goText->color = Shown(color);
  goText->SetFont(crt ? kCriticalFont : kNormalFont);
}

void FlyText::Update() {
  const float dt = Time::Delta();
  timer -= dt;
  if (timer < 0) return GetObject().Destroy();
  GetObject().position += d * (kSpeed * dt);
  if (crt) {
    const float grown = std::min(kCriticalLargest, GetObject().scale.x + kCriticalGrowth);
    GetObject().scale = {grown, grown};
  }
  GetObject().tint = Colors::kWhite.WithAlpha(std::clamp(timer / kFadeSeconds, 0.0f, 1.0f));
}
