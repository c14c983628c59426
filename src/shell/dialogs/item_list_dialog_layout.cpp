/*
 * Lays out the frame that two dialogs share, each Build handing Lay its own button row to go under
 * the text, the rows and the money card.
 */
#include "shell/dialogs/dialog_ask_take.h"
#include "shell/dialogs/dialog_gain.h"
#include "shell/theme/theme.h"

void ItemListDialog::Lay(Node buttons) {
  Prompt(*this, Column({
                    Scroll(Column({
                               Paragraph().Tint(Palette::kGold).Pad(0, Metrics::kSmallGap).LINK(goTextInfo),
                               Column().Gap(Metrics::kSmallGap).LINK(goContent),
                           }))
                        .LINK(goScroll),
                    Card(Row({Icon("ui/money", 44).Name("goImageMoney"), Title().LINK(goTextMoney)}))
                        .Along(Align::centre)
                        .LINK(goMoney),
                    std::move(buttons),
                }));
}

void DialogGain::Build() {
  Lay(MainButton("ui_ok").OnClick("OK", [this] { OK(); }));
}

void DialogAskTake::Build() {
  Lay(ButtonRow({
      QuietButton("ui_no").OnClick("No", [this] { No(); }),
      MainButton("ui_yes").OnClick("Yes", [this] { Yes(); }).LINK(buttonYes),
  }));
}
