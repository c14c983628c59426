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
constexpr float kCriticalGrowth = 0.1f;  // Per frame, for as long as it floats.
constexpr float kFadeSeconds = 0.4f;

// Relative luminance: the three components as bright as the eye finds them.
float Luminance(Color c) {
  const auto linear = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
  return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

float Contrast(Color p, Color q) {
  const float a = Luminance(p);
  const float b = Luminance(q);
  return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f);
}

// A number keeps the colour that the fight gives it. Its outline is the dark one or the light one, whichever stands
// out more from that colour, so that a blue number reads over the floor as well as a white one.
Color OutlineFor(Color textColor) {
  return Contrast(textColor, Palette::kInk) >= Contrast(textColor, Palette::kText) ? Palette::kInk : Palette::kText;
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
  Compose(*this, Outlined(Figure()).Set<Label>([](Label& shown) { shown.shadowColor = Palette::kInk; }).LINK(goText));
}

void FlyText::Start() {
  const float r = Random::LooksFloat(-0.5f, 0.5f);
  d = Vec2{r, 1} / std::hypot(r, 1.0f);
  GetObject().scale = {kStartScale, kStartScale};
  if (crt) timer = 2;
  GetObject().position = startPoint - kScreen.Centre();
  goText->SetText(text);
  goText->color = color;
  goText->outlineColor = OutlineFor(color);
  goText->SetFont(crt ? kCriticalFont : kNormalFont);
}

void FlyText::Update() {
  const float dt = Time::Delta();
  timer -= dt;
  if (timer < 0) return GetObject().Destroy();
  GetObject().position += d * (kSpeed * dt);
  if (crt) {
    const float grown = GetObject().scale.x + kCriticalGrowth;
    GetObject().scale = {grown, grown};
  }
  GetObject().tint = Colors::kWhite.WithAlpha(std::clamp(timer / kFadeSeconds, 0.0f, 1.0f));
}
