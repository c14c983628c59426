/*
 * Lays out the batch dialog as two cards above a confirm button: name, number, slider and step
 * buttons first, then time and materials. The step buttons pass their step to AddNum, while the
 * linked labels and the material box are filled by Update.
 */
#include "engine/ui/slider.h"
#include "shell/theme/theme.h"
#include "town/work_lines/dialog_select_produce_num.h"

void DialogSelectProduceNum::Build() {
  Window(*this, Title("ui_batch_title"),
         Column({
             Card(Column({
                 Heading().Centred().LINK(goTextName),
                 Title().Tint(Palette::kText).Centred().LINK(goTextNum),
                 NumberSlider().LINK(goSlider),
                 StepButtons("AddNum", [this](int step) { AddNum(step); }),
             })),
             Card(Column({
                 Row({Caption("ui_batch_time").Grow(), IconValue("ui/clock", Figure().LINK(goTextTime))}),
                 Flow().Gap(Metrics::kSmallGap).LINK(goContainer),
             })),
             MainButton("ui_ok").OnClick("Confirm", [this] { Confirm(); }).LINK(goButtonConfirm),
         }));
}
