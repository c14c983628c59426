/*
 * Fits text into a rectangle and draws it line by line. The layout first asks for widths and
 * heights; OnLaidOut then wraps the text for the final size and stores the font and the lines,
 * which Draw uses as they are. So a setter that affects the fit must invalidate the layout, while
 * colours and alignment take effect at the next draw.
 */
#include "engine/ui/label.h"

#include <limits>

#include "engine/object.h"
#include "engine/painter.h"
#include "engine/ui/line_breaking.h"

namespace {

constexpr float kUnbounded = std::numeric_limits<float>::max();
constexpr Vec2 kShadowOffset{1.5f, -2};

// A longer word does not force its row wider; it is broken instead.
constexpr float kLongestKeptWord = 240;

float LineHeight(Font font) { return std::round(font.size * 1.3f); }

struct Fitted {
  Font font;
  WrappedText wrapped;

  float Height() const { return std::max<std::size_t>(wrapped.lines.size(), 1) * LineHeight(font); }

  // The space above and below the glyphs may be given up.
  bool FitsIn(float height) const { return !wrapped.brokeWord && Height() - font.size * 0.3f <= height + 0.5f; }
};

Fitted Fit(const std::string& text, Font font, bool oneLine, Vec2 room) {
  const auto paragraphs = static_cast<std::size_t>(std::ranges::count(text, '\n') + 1);
  // Tries one size after another downwards and returns the first that fits. The least size is
  // returned whether it fits or not, so a caller that cares must ask FitsIn itself.
  for (;; --font.size) {
    Fitted fitted{font, WrapText(text, font, room.x)};
    const bool wrapsUnasked = oneLine && fitted.wrapped.lines.size() > paragraphs;
    if (font.size <= Label::kLeastFontSize || (fitted.FitsIn(room.y) && !wrapsUnasked)) return fitted;
  }
}

}  // namespace

void Label::SetText(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  GetObject().InvalidateLayout();
}

void Label::SetFont(Font font) {
  if (std::exchange(font_, font) != font) GetObject().InvalidateLayout();
}

void Label::SetOneLine(bool oneLine) {
  if (std::exchange(oneLine_, oneLine) != oneLine) GetObject().InvalidateLayout();
}

Extent Label::MeasureWidth() {
  float wanted = 0;
  for (const auto& line : WrapText(text_, font_, kUnbounded).lines) wanted = std::max(wanted, line.width);
  const float word = WidestWord(text_, {std::min(font_.size, kLeastFontSize), font_.bold});
  // The least width is that of the widest word at the smallest font, but at most 240: a word of
  // 300 in a text of 500 gives 240 and 500.
  return {std::ceil(std::min({word, kLongestKeptWord, wanted})), std::ceil(wanted)};
}

float Label::MeasureHeight(float width) {
  // A label that shrank keeps its line's height, so that the rows of a list stay even.
  return std::max(Fit(text_, font_, oneLine_, {width, kUnbounded}).Height(), LineHeight(font_));
}

Vec2 Label::InnerSize() const {
  const Insets& padding = GetObject().Style().padding;
  return GetObject().Size() - Vec2{padding.left + padding.right, padding.top + padding.bottom};
}

void Label::OnLaidOut() {
  const Vec2 room = InnerSize();
  Fitted fitted = Fit(text_, font_, oneLine_, room);
  fittedFont_ = fitted.font;
  overflows_ = !text_.empty() && !fitted.FitsIn(room.y);

  lines_.resize(fitted.wrapped.lines.size());
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    WrappedText::Line& line = fitted.wrapped.lines[i];
    lines_[i].width = line.width;
    // An unchanged line keeps its string, so a new layout does not allocate another for it.
    if (lines_[i].text && *lines_[i].text == line.text) continue;
    lines_[i].text = std::make_shared<const std::string>(std::move(line.text));
  }
}

void Label::Draw(Painter& painter) const {
  // Drawn from back to front. Multiplying the alphas makes shadow and outline fade with the text.
  if (shadowColor.a > 0) DrawLines(painter, shadowColor.WithAlpha(shadowColor.a * color.a), 0, kShadowOffset);
  if (outlineColor.a > 0) DrawLines(painter, outlineColor.WithAlpha(outlineColor.a * color.a), outlineWidth, {});
  DrawLines(painter, color, 0, {});
}

void Label::DrawLines(Painter& painter, Color lineColor, float outline, Vec2 offset) const {
  const Insets& padding = GetObject().Style().padding;
  const float share = align == Align::centre ? 0.5f : align == Align::end ? 1 : 0;
  const float height = LineHeight(fittedFont_);
  const float left = painter.Bounds().x + padding.left + offset.x;
  // Centres the lines in the padded height, with y upwards. Two lines of 26 with padding of 10
  // above and 4 below start at 23 and end at -29.
  float top = (height * lines_.size() + padding.bottom - padding.top) / 2 + offset.y;
  for (const Line& line : lines_) {
    top -= height;
    painter.Text(
        {left + (InnerSize().x - line.width) * share, top, line.width, height}, lineColor,
        {.text = line.text, .font = fittedFont_, .outline = outline, .traditional = Fonts::UsesTraditionalForms()});
  }
}
