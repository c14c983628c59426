#include <fmt/core.h>

#include "engine/ui/slider.h"
#include "shell/theme/theme.h"
#include "town/work_lines/dialog_select_produce_num.h"

void DialogSelectProduceNum::Build() {
  const auto stepButton = [this](int step) {
    return QuietButton()
        .Set<ButtonFace>([step](ButtonFace& face) { face.SetText(fmt::format("{:+}", step)); })
        .OnClick(fmt::format("AddNum:{}", step), [this, step] { AddNum(step); });
  };
  Window(*this, Title("ui_batch_title"),
         Column({
             Card(Column({
                 Heading().Centred().LINK(goTextName),
                 Title().Tint(Palette::kText).Centred().LINK(goTextNum),
                 NumberSlider().LINK(goSlider),
                 ButtonRow({stepButton(-10), stepButton(-1), stepButton(1), stepButton(10)}),
             })),
             Card(Column({
                 Row({Caption("ui_batch_time").Grow(), IconValue("ui/clock", Figure().LINK(goTextTime))}),
                 Flow().Gap(Metrics::kSmallGap).LINK(goContainer),
             })),
             MainButton("ui_ok").OnClick("Confirm", [this] { Confirm(); }).LINK(goButtonConfirm),
         }));
}
