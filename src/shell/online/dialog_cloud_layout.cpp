/*
 * Builds the form from which Typed reads the name and password, with one button for each direction
 * of the exchange.
 */
#include "engine/ui/input_field.h"
#include "shell/online/dialog_cloud.h"
#include "shell/theme/theme.h"

namespace {

// Takes the field already linked, so the handle refers to the input and not to this column.
Node Labelled(std::string_view key, Node field) {
  return Column({Caption(key), std::move(field)}).Gap(Metrics::kSmallGap);
}

}  // namespace

void DialogCloud::Build() {
  Window(*this, Title("ui_cloud_save"),
         Column({
             Row({Icon("ui/cloud", Metrics::kTouchTarget), Body("ui_cloud_about").Grow()}),
             Card(Column({
                 Labelled("ui_cloud_username", TextField().LINK(goInputUsername)),
                 Labelled("ui_cloud_password", TextField(true).LINK(goInputPassword)),
             })),
             Caption("ui_cloud_busy").Tint(Palette::kBlue).Centred().LINK(goTextBusy),
             ButtonRow({
                 QuietButton("ui_cloud_restore").OnClick("Load", [this] { Load(); }),
                 MainButton("ui_cloud_backup").OnClick("Save", [this] { Save(); }),
             }),
         }));
}
