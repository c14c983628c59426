/*
 * Runs a value bar. SetValue moves only the target; Update hands the present ends and colours to
 * the BarFace, then brings the shown value a step closer. The face thus shows both values until
 * they meet. Build has to run first, as Update uses the face and the label it makes.
 */
#include "shell/widgets/active_slider_controler.h"

#include <cmath>

#include "engine/painter.h"
#include "platform/log.h"
#include "shell/theme/theme.h"

namespace {

constexpr float kHeight = 22;
constexpr float kBorder = 2;
constexpr float kStepPerFrame = 2;
constexpr Color kSpaceShade{1 / 6.0f, 1 / 6.0f, 1 / 6.0f, 1 / 6.0f};

}  // namespace

void BarFace::Draw(Painter& painter) const {
  const Rect bounds = painter.Bounds();
  const Rect inside = bounds.Grown(-kBorder);
  const auto upTo = [&](float share) { return Rect{inside.x, inside.y, inside.w * share, inside.h}; };
  const float radius = inside.h / 2;
  painter.Box(bounds, Palette::kInk, radius + kBorder);
  painter.Box(inside, space, radius);
  // Both blocks start at the left edge. The longer is drawn first and the shorter over it, so with
  // ends at 0.3 and 0.5 the second colour shows from 0.3 to 0.5.
  if (block2End > block1End) painter.Box(upTo(block2End), block2, radius);
  if (block1End > 0) painter.Box(upTo(block1End), block1, radius);
  const Rect gloss{inside.x + radius / 2, inside.Centre().y, inside.w * block1End - radius, radius * 0.7f};
  if (!gloss.IsEmpty()) painter.Box(gloss, Colors::kWhite.WithAlpha(0.2f), radius);
  painter.Box(bounds, border, radius + kBorder, kBorder);
}

void ActiveSliderControler::Build() {
  face_ = &GetObject().Add<BarFace>();
  GetObject().EditStyle().height = kHeight;
  Compose(*this, Outlined(Small()).Overlay().At(Anchor::kCentre).Hidden().LINK(Text));
}

// Unlike std::clamp, this is defined for min above max, and it turns a NaN into min.
double ActiveSliderControler::Clamped(double value) const { return std::fmin(std::fmax(value, min), max); }

float ActiveSliderControler::Fraction(double value) const {
  const double share = (value - min) / (max - min);
  // With min equal to max the division gives no finite number, and the bar shows empty.
  return std::isfinite(share) ? static_cast<float>(share) : 0;
}

void ActiveSliderControler::SetValue(double value) {
  targetValue_ = Clamped(value);
  // InitValue also clears the flag, so after it even the first SetValue runs.
  if (std::exchange(firstTime_, false)) currentValue_ = targetValue_;
}

void ActiveSliderControler::InitValue(double value, double min, double max) {
  firstTime_ = false;
  this->min = min;
  this->max = max;
  currentValue_ = targetValue_ = Clamped(value);
}

void ActiveSliderControler::SetColor(Color color) { blockColor = borderColor = color; }

void ActiveSliderControler::Update() {
  // Otherwise a tap on the bar belongs to the row that it lies in.
  GetObject().catchesPointer = autoShowText;
  if (autoAdjustSpaceColor) spaceColor = blockColor * kSpaceShade;
  // The face keeps its last look until the range is put right.
  if (min > max) return Log::Info("error  max < min, obj:{}", GetObject().name);

  // The limits are public and may have changed since the values were set.
  currentValue_ = Clamped(currentValue_);
  targetValue_ = Clamped(targetValue_);
  face_->block1End = Fraction(std::min(currentValue_, targetValue_));
  face_->block2End = Fraction(std::max(currentValue_, targetValue_));
  face_->border = borderColor;
  face_->space = spaceColor;
  face_->block1 = blockColor;
  face_->block2 = blockExColor;

  // Two units of value a frame, whatever the range: from 30 to 35 it goes 32, 34, 35, and 0 to 100
  // takes 50 frames.
  currentValue_ = std::clamp(targetValue_, currentValue_ - kStepPerFrame, currentValue_ + kStepPerFrame);
  Text->SetActive(showText);
  if (showText) Text->SetText(fmt::format("{:.0f}/{:.0f}", currentValue_, max));
}

void ActiveSliderControler::OnPointerEnter() {
  // Without autoShowText, showText stays as the owner set it.
  if (autoShowText) showText = true;
}

void ActiveSliderControler::OnPointerExit() {
  if (autoShowText) showText = false;
}
