/*
 * Builds the full-screen card: a blinking light over a glow, the text, and a progress bar beside
 * the seconds left.
 */
#include "shell/online/video_card.h"
#include "shell/theme/theme.h"
#include "shell/widgets/active_slider_controler.h"
#include "shell/widgets/blink.h"

void VideoCard::Build() {
  Node lantern = Stack({
      Icon("ui/glow", 460).Tint(Palette::kGold.WithAlpha(0.45f)),
      Icon("ui/light", 160).At(Anchor::kCentre).With<blink>(),
  });
  Node message = Column({
      std::move(lantern),
      Title("ui_video_title").Centred(),
      Paragraph("ui_video_about"),
      Row({Make<ActiveSliderControler>().Width(440).LINK(goSlider), Title().Width(30).LINK(goTextSeconds)}),
  });
  Compose(*this, Stack({
                           message.Across(Align::centre).Along(Align::centre).Gap(Metrics::kMargin).Pad(48),
                           CloseButton().At(Anchor::kTopRight).OnClick("Hide", [this] { Hide(); }),
                       })
                     .Pad(Metrics::kMargin)
                     .Fill(Palette::kInk)
                     .CatchPointer());
  // Has to follow the LINK above, which fills goSlider.
  goSlider->SetColor(Palette::kGold);
}
