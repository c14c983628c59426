/*
 * Builds the merge window: a card for choosing a piece, a card for the order and its progress, and
 * a row with the cancel and start buttons. Buttons call the dialog's public methods, and the links
 * fill the handles that Choose, MergeAct and Update write through. Texts that depend on the order
 * are left blank here because Update supplies them.
 */
#include "shell/theme/theme.h"
#include "shell/widgets/active_slider_controler.h"
#include "shell/widgets/item_ctrl.h"
#include "town/buildings/building_base_bar.h"
#include "town/merge/dialog_merge.h"

namespace {

constexpr float kBarHeight = 20;

// An item above its name.
Node Piece(Handle<ItemCtrl>& item, const char* itemField, Handle<Label>& name, const char* nameField) {
  // The handle and its field name are arguments because the same column serves both the piece that
  // goes in and the one that comes out.
  return Column({Make<ItemCtrl>().Link(item, itemField), Caption().Centred().Link(name, nameField)})
      .Gap(Metrics::kSmallGap)
      .Across(Align::centre)
      .Grow();
}

}  // namespace

void DialogMerge::Build() {
  // The numbers passed to Select are StoreType values, so each must stay with its own button: 0
  // for weapons, 1 for armour and 2 for jewellery.
  Node pick = Card(Column({
      Caption("merge_pick_hint"),
      ButtonRow({
          QuietButton("merge_pick_weapon").OnClick("Select:0", [this] { Select(0); }).LINK(goButtonWeapon),
          QuietButton("merge_pick_armor").OnClick("Select:1", [this] { Select(1); }).LINK(goButtonArmor),
          QuietButton("merge_pick_jewelry").OnClick("Select:2", [this] { Select(2); }).LINK(goButtonJewelry),
      }),
  }));
  Node run = Card(Column({
      Row({
          Piece(goFrom, "goFrom", goTextFromName, "goTextFromName"),
          Icon("ui/right", 48),
          Piece(goTo, "goTo", goTextToName, "goTextToName"),
      }),
      Grid(2,
           {
               Body().OneLine().LINK(goTextRate),
               Body().OneLine().LINK(goTextLeft),
               Body().OneLine().Tint(Palette::kGoodText).LINK(goTextSucc),
               Body().OneLine().Tint(Palette::kRed).LINK(goTextFail),
           }),
      Make<ActiveSliderControler>()
          .Height(kBarHeight)
          .Set<ActiveSliderControler>([](ActiveSliderControler& bar) { bar.SetColor(Palette::kBlue); })
          .LINK(goSlider),
  }));
  // The base bar's handle is passed along because Update shows the building's facts through it.
  BuildingWindow(*this, goBuildingBaseBar,
                 {
                     std::move(pick),
                     std::move(run),
                     ButtonRow({
                         QuietButton("ui_cancel").OnClick("Cancel", [this] { Cancel(); }).LINK(goButtonCancel),
                         MainButton("merge_start").OnClick("Merge", [this] { Merge(); }).LINK(goButtonMerge),
                     }),
                 });
}
