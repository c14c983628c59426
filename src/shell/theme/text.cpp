/*
 * Makes labels of fixed size, weight and colour for each kind of text. All kinds go through
 * MakeText; Fixed and Outlined then change a finished label.
 */
#include "shell/theme/text.h"

#include "shell/theme/palette.h"
#include "tables/lang_ctrl.h"

namespace {

Node MakeText(std::string_view key, Font font, Color color) {
  Node node;
  node.GetObject().Add<Label>().SetFont(font);
  // A label without a key gets no LangCtrl, so no localised text competes with what its owner
  // writes.
  if (!key.empty()) node.GetObject().Add<LangCtrl>().id = key;
  return node.Tint(color);
}

}  // namespace

Node Title(std::string_view key) { return MakeText(key, {34, true}, Palette::kGold).OneLine(); }

Node Heading(std::string_view key) { return MakeText(key, {26, true}, Palette::kText).OneLine(); }

Node Paragraph(std::string_view key) { return MakeText(key, {26}, Palette::kText).Centred(); }

Node Body(std::string_view key) { return MakeText(key, {22}, Palette::kText); }

Node Caption(std::string_view key) { return MakeText(key, {22}, Palette::kDim); }

Node Figure(std::string_view key) { return MakeText(key, {24, true}, Palette::kText).OneLine(); }

Node Small(std::string_view key) { return MakeText(key, {Label::kLeastFontSize}, Palette::kText).OneLine(); }

Node Overhead(std::string_view key) { return Outlined(MakeText(key, {28, true}, Palette::kText).OneLine()); }

Node Fixed(Node label, std::string_view text) {
  return label.Set<Label>([text](Label& shown) { shown.SetText(text); });
}

Node Outlined(Node label) {
  return label.Set<Label>([](Label& shown) {
    // Keeps the size and forces bold, so a Body of 22 becomes a bold 22. A font set afterwards
    // undoes this, though not the outline.
    shown.SetFont({shown.GetFont().size, true});
    shown.outlineColor = Palette::kInk;
  });
}
