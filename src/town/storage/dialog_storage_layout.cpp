/*
 * Builds the storage window: a row of tabs, the scrolling grid of tiles, the details of the
 * selection and the buttons that act on it. The links made here give DialogStorage the handles
 * that its other methods work through. The details and the two action buttons start hidden, and
 * ShowSelection brings them out when something is selected.
 */
#include "engine/ui/scroll_view.h"
#include "shell/theme/theme.h"
#include "town/equipment/dialog_select_equipment_detail_item.h"
#include "town/storage/dialog_storage.h"

namespace {

constexpr int kTilesAcross = 5;
constexpr float kLeastListHeight = 390;  // Three rows of tiles, so that the window keeps its size as tabs change.

}  // namespace

void DialogStorage::Build() {
  Node tabs = ButtonRow({
      QuietButton("storage_tab_equipment").OnClick("ClickEquip", [this] { ClickEquip(); }).LINK(goButtonEquip),
      QuietButton("storage_tab_materials").OnClick("ClickRes", [this] { ClickRes(); }).LINK(goButtonRes),
      QuietButton("storage_tab_boxes").OnClick("ClickBox", [this] { ClickBox(); }).LINK(goButtonBox),
  });
  // The empty note stands beside the grid and not in it, because a child of goContainer counts as
  // an item's place and Update shows the note only when that count is 0.
  Node list =
      Scroll(Column({
                 Grid(kTilesAcross).Gap(Metrics::kSmallGap).LINK(goContainer),
                 EmptyNote("storage_empty").Hidden().LINK(goEmptyNote),
             }))
          .Set<ScrollView>([this](ScrollView& view) { view.onValueChanged = Weak([this] { OnScrollValueChange(); }); })
          .MinHeight(kLeastListHeight);
  Window(*this, Title("ui_tab_storage"),
         Column({
             std::move(tabs),
             std::move(list),
             Make<DialogSelectEquipmentDetailItem>().Hidden().LINK(goEquipmentInfo),
             Card(Body()).Hidden().LINK(goTextInfo),
             ButtonRow({
                 DangerButton("discard").OnClick("Discard", [this] { Discard(); }).Hidden().LINK(goButtonDiscard),
                 MainButton("storage_use").OnClick("Use", [this] { Use(); }).Hidden().LINK(goButtonUse),
             }),
         }));
}
