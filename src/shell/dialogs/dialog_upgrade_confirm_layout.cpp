/*
 * Builds the parts for the question and for the announcement in a single tree. Open later
 * activates the cost card with the yes and no buttons, or else the finished heading with the OK
 * button, so a part added for just one of them needs a handle there too.
 */
#include "shell/dialogs/dialog_upgrade_confirm.h"
#include "shell/theme/theme.h"
#include "shell/widgets/form_content.h"

namespace {

// The caller links the bare number, so Open sets digits alone and the "Lv." before them stays.
Node Level(Node number, Color color) { return Row({Fixed(Title(), "Lv.").Tint(color), number.Tint(color)}).Gap(0); }

}  // namespace

void DialogUpgradeConfirm::Build() {
  Prompt(*this, Column({
                    Heading("ui_upgrade_finished").Tint(Palette::kGoodText).Centred().LINK(goTextFinishInfo),
                    Row({
                            Level(Title().LINK(goTextFrom), Palette::kText),
                            Fixed(Title(), "→").Tint(Palette::kDim),
                            Level(Title().LINK(goTextTo), Palette::kGold),
                        })
                        .Along(Align::centre),
                    Scroll(Card(Make<FormUpgradeContent>()).LINK(goFormUpgradeContent)),
                    Card(Row({
                             Caption("ui_upgrade_cost").Grow(),
                             IconValue("ui/money", Figure().Tint(Palette::kGold).LINK(goTextMoney)),
                         }))
                        .LINK(goMoney),
                    ButtonRow({
                        QuietButton("ui_cancel").OnClick("ClickNo", [this] { ClickNo(); }).LINK(buttonNo),
                        GoodButton("ui_upgrade").OnClick("ClickYes", [this] { ClickYes(); }).LINK(buttonYes),
                        MainButton("ui_ok").OnClick("Hide", [this] { Hide(); }).LINK(buttonOK),
                    }),
                }));
}
