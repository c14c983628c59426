/*
 * Builds the window whose LINK calls fill the handles that Show and Update use.
 */
#include "engine/ui/slider.h"
#include "shell/dialogs/dialog_select_number.h"
#include "shell/theme/theme.h"

void DialogSelectNumber::Build() {
  Window(*this, Title("ui_how_many"),
         Column({
             Card(Column({
                 Title().Tint(Palette::kText).Centred().LINK(goTextNum),
                 NumberSlider().LINK(goSlider),
                 StepButtons("ChangeNum", [this](int step) { ChangeNum(step); }),
             })),
             MainButton("ui_ok").OnClick("Confirm", [this] { Confirm(); }),
         }));
}
