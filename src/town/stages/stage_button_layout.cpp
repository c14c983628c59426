/*
 * Lays out one stage's button as a tree of nodes: the picture behind, and over it a row with the
 * names, a hidden lock and a column for the status, time, slider and speed-up button. LINK ties a
 * part to a member of StageButton, so that it can still be changed once the tree is built.
 */
#include "shell/theme/theme.h"
#include "shell/widgets/active_slider_controler.h"
#include "town/stages/stage_button.h"

namespace {

// The stage pictures are banners four times as wide as they are high.
constexpr float kBannerHeight = 156;
constexpr float kBarWidth = 200;

}  // namespace

void StageButton::Build() {
  GetObject().catchesPointer = true;
  Node names = Column({
      Outlined(Title()).LINK(goTextStageName),
      Outlined(Heading()).LINK(goTextStageNameDetail),
  });
  Node status = Column({
      Outlined(Small()).RightAligned().LINK(goTextStageStatus),
      Outlined(Figure()).RightAligned().LINK(goTextTime),
      Make<ActiveSliderControler>().Size(kBarWidth, 16).LINK(goSlider),
      Compact(MainButton("ui_speed_up")).OnClick("SpeedUp", [this] { SpeedUp(); }).LINK(goButtonSpeedUp),
  });
  Node content = Row({
      names.Gap(0).Grow(),
      Icon("ui/lock", 56).Hidden().LINK(goLock),
      status.Gap(Metrics::kSmallGap)
          .Across(Align::end)
          .Pad(Metrics::kSmallGap)
          .Fill(Palette::kScrim, Metrics::kButtonRadius)  // So that the status reads on the brightest picture.
          .LINK(goStatus),
  });
  // At a height of 156 a banner in its own proportions is 624 wide; stretching lets it fill a card
  // of another width.
  Node picture = Picture().Set<Image>([](Image& image) { image.stretch = true; }).LINK(goImage);
  Compose(*this, Stack({std::move(picture), content.Pad(Metrics::kGap).Across(Align::centre)})
                     .Height(kBannerHeight)
                     .Fill(Palette::kInk, Metrics::kCardRadius)
                     .Edge(Palette::kLine));
}
