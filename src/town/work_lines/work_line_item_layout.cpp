/*
 * Builds the card with the widgets for all statuses at once and leaves it to Update to show, hide
 * and fill them. Icon, texts with the progress bar, and buttons stand side by side in one row.
 * Each widget that the drawing code touches has to be linked to its handle here, or that code
 * would have nothing to work on.
 */
#include "shell/theme/theme.h"
#include "shell/widgets/active_slider_controler.h"
#include "town/equipment/quest_mark.h"
#include "town/work_lines/work_line_item.h"

namespace {

// Fixed, so that the column does not change its width with the buttons that happen to show.
constexpr float kButtonsWidth = 190;

}  // namespace

void WorkLineItem::Build() {
  Node icon = Stack({Framed(Picture().LINK(goImage)).LINK(goImageRare).Add(QuestMark().LINK(goQuestMark))});
  Node about = Column({
      Row({
          Heading().OneLine().LINK(goTextStatus),
          Heading().Tint(Palette::kGoodText).LINK(goTextFinish),
          Spacer(),
          Figure().LINK(goTime),
      }),
      Row({
              Caption("dur_max").OneLine().LINK(goTextLongest),
              Body().Grow().LINK(goTextWorkContent),
              Caption().OneLine().LINK(goLevel),
          })
          .Gap(Metrics::kSmallGap),
      Caption().LINK(goTextHint),
      Make<ActiveSliderControler>().Height(16).LINK(goSlider),
  });
  // The upgrade button holds a small column instead of a plain caption, since its price and time
  // change; ShowUpgradeButton fills both.
  Node upgrade = Column({
      Figure("ui_upgrade").Centred(),
      Row({Icon("ui/money", 24), Small().LINK(goTextUpgradeMoney), Small().LINK(goTextUpgradeTime)})
          .Gap(4)
          .Along(Align::centre),
  });
  Node buttons = Column({
      Compact(MainButton("ui_speed_up")).OnClick("SpeedUp", [this] { SpeedUp(); }).LINK(buttonSpeedUp),
      Compact(QuietButton("ui_cancel")).OnClick("AskCancel", [this] { AskCancel(); }).LINK(buttonCancel),
      GoodButton("ui_wl_start").OnClick("StartWorkLine", [this] { StartWorkLine(); }).LINK(buttonStart),
      ButtonWith(ButtonKind::good, upgrade.Gap(0)).OnClick("Upgrade", [this] { Upgrade(); }).LINK(buttonUpgrade),
  });
  Compose(*this, Card(Row({
                          icon.LINK(goImageBase),
                          about.Gap(Metrics::kSmallGap).Grow(),
                          buttons.Gap(Metrics::kSmallGap).Width(kButtonsWidth).LINK(goButtons),
                      }))
                     .LINK(goBackground));
}
