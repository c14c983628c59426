/*
 * Makes the buttons and draws their faces. The four text buttons go through TextButton, which
 * links the label to the ButtonFace that ButtonWith adds; from then on SetKind and SetEnabled
 * recolour the label along with the face. A button around other content has no linked label, so
 * its owner has to tint that content by TextColor.
 */
#include "shell/theme/buttons.h"

#include <fmt/core.h>

#include "engine/painter.h"
#include "shell/theme/palette.h"
#include "shell/theme/pieces.h"
#include "shell/theme/text.h"

namespace {

constexpr float kLip = 4;  // The dark edge under the face.
constexpr float kLeastWidth = 112;
constexpr float kCompactHeight = 50;

Color FaceColor(ButtonKind kind) {
  // Indexed by ButtonKind, so the order must follow the enum: main, good, quiet, danger.
  constexpr Color kColors[] = {Palette::kGold, Palette::kGreen, Palette::kLine, Palette::kRed};
  return kColors[static_cast<int>(kind)];
}

Node TextButton(ButtonKind kind, std::string_view key) {
  // Taken before the node is moved away; the label itself lives on in the button.
  Node text = Figure(key).Centred().Name("Text");
  Label* label = text.GetObject().Get<Label>();
  return ButtonWith(kind, std::move(text)).Set<ButtonFace>([label](ButtonFace& face) {
    face.label = label;
    label->color = face.TextColor();
  });
}

}  // namespace

void ButtonFace::SetKind(ButtonKind kind) {
  kind_ = kind;
  if (label) label->color = TextColor();
}

void ButtonFace::SetEnabled(bool enabled) {
  enabled_ = enabled;
  // A face with no Button beside it only changes its look.
  if (Button* button = GetObject().Get<Button>()) button->interactable = enabled;
  if (label) label->color = TextColor();
}

Color ButtonFace::TextColor() const {
  if (!enabled_) return Palette::kDim;
  return kind_ == ButtonKind::quiet ? Palette::kText : Palette::kInk;
}

void ButtonFace::Draw(Painter& painter) const {
  constexpr float kRadius = Metrics::kButtonRadius;
  constexpr float kInset = 4;
  const Rect all = painter.Bounds();
  // The face leaves the lowest kLip uncovered: on a button 64 high it runs from 4 to 64, and the
  // darker box shows beneath it.
  const Rect face{all.x, all.y + kLip, all.w, all.h - kLip};
  const Color color = enabled_ ? FaceColor(kind_) : Palette::kDisabled;
  painter.Box(all, Lerp(color, Palette::kInk, 0.6f), kRadius);
  painter.Box(face, color, kRadius);
  if (!enabled_) return;
  // The upper half of the face, drawn in by kInset at the sides and the top; its radius shrinks by
  // as much, which keeps the corners parallel.
  const Rect gloss{face.x + kInset, face.Centre().y, face.w - 2 * kInset, face.h / 2 - kInset};
  painter.Box(gloss, Lerp(color, Colors::kWhite, 0.12f), kRadius - kInset);
}

Node MainButton(std::string_view key) { return TextButton(ButtonKind::main, key); }

Node GoodButton(std::string_view key) { return TextButton(ButtonKind::good, key); }

Node QuietButton(std::string_view key) { return TextButton(ButtonKind::quiet, key); }

Node DangerButton(std::string_view key) { return TextButton(ButtonKind::danger, key); }

Node ButtonWith(ButtonKind kind, Node content) {
  // The foot gets kLip more, so that the content is centred on the face and not on the face and
  // its edge together.
  Node button = Stack({std::move(content)}).With<ButtonFace>(kind).Pad(Insets{14, 4, 14, 4 + kLip});
  // Two buttons kGap apart each reach 7 of the 14 between them, so their touch areas meet without
  // overlapping.
  button.GetObject().touchMargin = Metrics::kGap / 2;
  return button.MinWidth(kLeastWidth).MinHeight(Metrics::kTouchTarget);
}

// Replaces the least height of 64 that ButtonWith has set.
Node Compact(Node button) { return button.MinHeight(kCompactHeight); }

Node IconButton(const std::string& spritePath) {
  Node button = Stack({Icon(spritePath, 40)}).Size(Metrics::kTouchTarget);
  button.GetObject().touchMargin = Metrics::kGap / 2;
  return button.Fill(Palette::kCard, Metrics::kTouchTarget).Edge(Palette::kLine);
}

Node CloseButton() {
  Node button = Stack({Icon("ui/close", 28).Tint(Palette::kText)}).Size(56);
  button.GetObject().touchMargin = Metrics::kGap;
  return button.Fill(Palette::kCard, Metrics::kTouchTarget).Edge(Palette::kLine);
}

Node ButtonRow(Node::List buttons) {
  // Equal shares of the spare width.
  for (const Node& button : buttons) button.GetObject().EditStyle().grow = 1;
  return Row(buttons).Across(Align::stretch);
}

Node StepButtons(std::string_view operation, const std::function<void(int)>& step) {
  const auto button = [&](int by) {
    return QuietButton()
        .Set<ButtonFace>([by](ButtonFace& face) { face.SetText(fmt::format("{:+}", by)); })
        .OnClick(fmt::format("{}:{}", operation, by), [step, by] { step(by); });
  };
  return ButtonRow({button(-10), button(-1), button(1), button(10)});
}
