/*
 * Builds the question and its two buttons, which go through ClickNo and ClickYes rather than
 * straight to Hide, so that the answers are called.
 */
#include "shell/dialogs/dialog_confirm.h"
#include "shell/theme/theme.h"

void DialogConfirm::Build() {
  Prompt(*this, Column({
                    Scroll(Paragraph().Pad(0, Metrics::kMargin).LINK(goText)),
                    ButtonRow({
                        QuietButton("ui_no").OnClick("ClickNo", [this] { ClickNo(); }),
                        MainButton("ui_yes").OnClick("ClickYes", [this] { ClickYes(); }),
                    }),
                }));
}
