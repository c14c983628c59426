/*
 * Sets the message above its OK button; a long text scrolls while the button stays in place.
 */
#include "shell/dialogs/dialog_alert.h"
#include "shell/theme/theme.h"

void DialogAlert::Build() {
  Prompt(*this, Column({
                    Scroll(Paragraph().Pad(0, Metrics::kMargin).LINK(goText)),
                    MainButton("ui_ok").OnClick("Hide", [this] { Hide(); }),
                }));
}
