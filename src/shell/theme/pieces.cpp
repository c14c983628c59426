/*
 * Puts together the surfaces, pictures, frames and input controls of the theme. The functions
 * either dress a node they are given or make one and return it for further chaining, and they take
 * colours and measures from the palette. Only RarityFrame draws for itself, anew from its current
 * rarity.
 */
#include "shell/theme/pieces.h"

#include "engine/painter.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "shell/theme/text.h"
#include "tables/sprite_helper.h"

Node Card(Node container) { return container.Fill(Palette::kCard, Metrics::kCardRadius).Pad(Metrics::kGap); }

Node Well(Node container) { return container.Fill(Palette::kPanel, 10).Pad(Metrics::kGap, 8); }

Node Pill(Node label) {
  return Stack({label.Tint(Palette::kGold).Centred()}).Pad(16, 3).Fill(Palette::kCard, 40).Edge(Palette::kGold);
}

Node Divider() { return Node().Height(2).Fill(Palette::kLine); }

Node Scroll(Node content) {
  return Make<ScrollView>().Add(content).Set<ScrollView>([](ScrollView& view) { view.thumbColor = Palette::kLine; });
}

Node EmptyNote(std::string_view key) { return Caption(key).Centred().Pad(Metrics::kMargin, 40); }

Node Picture(const std::string& spritePath) {
  // With an empty path no sprite is looked up, and the Image starts without one.
  return Node().With<Image>(spritePath.empty() ? nullptr : SpriteHelper::GetSprite(spritePath));
}

Node Icon(const std::string& spritePath, float size) { return Picture(spritePath).Size(size); }

Node IconValue(const std::string& spritePath, Node label) {
  return Row({Icon(spritePath), std::move(label)}).Gap(Metrics::kSmallGap);
}

Node Fact(std::string_view captionKey, Node value) { return Row({Caption(captionKey).Grow(), std::move(value)}); }

void RarityFrame::Draw(Painter& painter) const {
  const Rect bounds = painter.Bounds();
  // Small frames get smaller corners: 48 wide gives 8, while 96 would give 16 and is held to 12.
  const float radius = std::min(Metrics::kButtonRadius, bounds.w / 6);
  painter.Box(bounds, Palette::kInk, radius);
  // Must come before the colour is chosen: Palette::Rarity would take -1 as 1 and show an empty
  // place as the lowest rarity.
  if (rarity == kEmpty) return painter.Box(bounds, Palette::kLine, radius, 2);
  const Color color = Palette::Rarity(rarity);
  painter.Sprite(bounds.Grown(-2), color.WithAlpha(0.5f), SpriteHelper::GetSprite("ui/glow"));
  painter.Box(bounds, color, radius, 3);
}

Node Framed(Node content, float size) {
  // The padding keeps the content inside the border: at 96 it is 9 on each side, which leaves 78.
  return Stack({std::move(content)}).With<RarityFrame>().Size(size).Pad(std::round(size / 11));
}

Node NumberSlider() {
  return Make<Slider>().Height(Metrics::kTouchTarget).MinWidth(200).Set<Slider>([](Slider& slider) {
    slider.trackColor = Palette::kInk;
    slider.fillColor = Palette::kGold;
    slider.knobColor = Palette::kText;
  });
}

Node TextField(bool masked) {
  Node text = Figure().Name("Text");
  // The field needs the Label itself, to show what is typed; Add only makes it a child.
  Label* label = text.GetObject().Get<Label>();
  Node field = Make<InputField>().Add(text).Height(Metrics::kTouchTarget).Pad(Metrics::kGap, 0);
  return field.Fill(Palette::kInk, Metrics::kButtonRadius).Edge(Palette::kLine).Set<InputField>([&](InputField& input) {
    input.label = label;
    input.masked = masked;
  });
}
