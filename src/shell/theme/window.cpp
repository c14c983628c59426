/*
 * Composes a dialog's content as a centred panel, wide with a title row or narrow without one.
 */
#include "shell/theme/window.h"

#include "shell/dialog.h"
#include "shell/theme/buttons.h"
#include "shell/theme/palette.h"

namespace {

constexpr float kWideWidth = kScreen.w - 2 * Metrics::kMargin;
constexpr float kNarrowWidth = 600;

void Frame(Dialog& dialog, float width, Node content) {
  content.Width(width).At(Anchor::kCentre).CatchPointer();
  content.Fill(Palette::kPanel, Metrics::kWindowRadius).Edge(Palette::kLine, 3);
  // Leaves 114 free above and below, a bar and a gap, which limits the panel's height.
  Compose(dialog, Stack({std::move(content)}).Pad(0, Metrics::kBarHeight + Metrics::kGap));
}

}  // namespace

void Window(Dialog& dialog, Node title, Node body) {
  // The action refers to the dialog itself, so the dialog must outlive its button.
  Window(dialog, std::move(title), CloseButton().OnClick("Hide", [&dialog] { dialog.Hide(); }), std::move(body));
}

void Window(Dialog& dialog, Node title, Node close, Node body) {
  constexpr float kMargin = Metrics::kMargin;
  Frame(dialog, kWideWidth,
        Column({Row({title.Grow(), std::move(close)}), std::move(body)}).Pad(Insets{kMargin, 18, kMargin, kMargin}));
}

void Prompt(Dialog& dialog, Node body) { Frame(dialog, kNarrowWidth, Stack({std::move(body)}).Pad(Metrics::kMargin)); }
