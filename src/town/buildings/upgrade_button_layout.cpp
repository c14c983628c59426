/*
 * Builds the upgrade button as a column: a large face with levels, price, stage and progress bar,
 * then two compact buttons for the speed-up and its cancelling. The parts for all states are built
 * together and linked to handles, through which Update shows or hides them.
 */
#include "shell/theme/theme.h"
#include "shell/widgets/active_slider_controler.h"
#include "town/buildings/upgrade_button.h"

namespace {

constexpr float kWidth = 250;
constexpr float kLeastHeight = 88;

// White, so that the tint of its row gives it the colour that reads on the button.
Node LevelText() { return Figure().Tint(Colors::kWhite); }

}  // namespace

void UpgradeButton::Build() {
  // The fixed pieces bring their own blanks, so the row is laid without gaps: level 3 reads "Lv.3
  // → 4".
  Node levels = Row({Fixed(LevelText(), "Lv."), LevelText().LINK(goTextFromLevel), Fixed(LevelText(), " → "),
                     LevelText().LINK(goTextToLevel)});
  // goTextTime serves both as the duration in the price and as the countdown; once finished,
  // goTextFinish takes its place.
  Node price = Row({Icon("ui/money", 28).LINK(goImageMoney), Figure().LINK(goMoney), Body().OneLine().LINK(goTextTime),
                    Body("ui_tap_to_finish").OneLine().LINK(goTextFinish)});
  Node content = Column({
      levels.Gap(0).Along(Align::centre).LINK(goLevels),
      price.Gap(Metrics::kSmallGap).Along(Align::centre),
      Small().Centred().LINK(goStageNeed),
      Make<ActiveSliderControler>().Height(16).LINK(goProcessBar),
  });
  Compose(*this,
          Column({
                     ButtonWith(ButtonKind::good, content.Gap(2).Pad(0, 4).Along(Align::centre))
                         .MinHeight(kLeastHeight)
                         .LINK(face),
                     Compact(MainButton("ui_speed_up")).OnClick("SpeedUp", [this] { SpeedUp(); }).LINK(buttonSpeedUp),
                     Compact(QuietButton("ui_speed_up_cancel"))
                         .OnClick("Cancel", [this] { Cancel(); })
                         .LINK(buttonSpeedCancel),
                 })
              .Gap(Metrics::kSmallGap)
              .Width(kWidth));
}
