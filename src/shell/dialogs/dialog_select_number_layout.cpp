#include <fmt/core.h>

#include "engine/ui/slider.h"
#include "shell/dialogs/dialog_select_number.h"
#include "shell/theme/theme.h"

void DialogSelectNumber::Build() {
  const auto stepButton = [this](int step) {
    return QuietButton()
        .Set<ButtonFace>([step](ButtonFace& face) { face.SetText(fmt::format("{:+}", step)); })
        .OnClick(fmt::format("ChangeNum:{}", step), [this, step] { ChangeNum(step); });
  };
  Window(*this, Title("ui_how_many"),
         Column({
             Card(Column({
                 Title().Tint(Palette::kText).Centred().LINK(goTextNum),
                 NumberSlider().LINK(goSlider),
                 ButtonRow({stepButton(-10), stepButton(-1), stepButton(1), stepButton(10)}),
             })),
             MainButton("ui_ok").OnClick("Confirm", [this] { Confirm(); }),
         }));
}
