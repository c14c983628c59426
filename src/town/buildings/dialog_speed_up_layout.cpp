/*
 * Lays out the speed-up window: a row with the time left, then three offers, each a card of icon,
 * text and button. The time, the texts and the buttons are linked to the dialog's handles, through
 * which they can be changed after the build.
 */
#include "shell/theme/theme.h"
#include "town/buildings/dialog_speed_up.h"

namespace {

// The text takes the width that the icon and the fixed-width button leave, so the three buttons
// line up.
Node Offer(const std::string& icon, Node text, Node button) {
  return Card(Row({Icon(icon, 48), text.Grow(), button.Width(160)}));
}

}  // namespace

void DialogSpeedUp::Build() {
  Window(*this, Title("ui_speed_up"),
         Column({
             Row({Caption("ui_time_left"), Title().Tint(Palette::kText).LINK(goTextTime)}).Along(Align::centre),
             Offer("ui/video", Body().LINK(goText1),
                   GoodButton("ui_speed_up_video").OnClick("Click1", [this] { Click1(); }).LINK(goButton1)),
             Offer("ui/ticket", Body().LINK(goText2),
                   MainButton("ui_speed_up_half").OnClick("Click2", [this] { Click2(); }).LINK(goButton2)),
             Offer("ui/ticket", Body().LINK(goText3),
                   MainButton("ui_speed_up_full").OnClick("Click3", [this] { Click3(); }).LINK(goButton3)),
         }));
}
