/*
 * Copies the owner's fields to the tile's pieces on each Update and answers a tap with the item's
 * id.
 */
#include "shell/widgets/item_icon_num_ctrl.h"

#include "shell/theme/theme.h"
#include "tables/util.h"

void ItemIconNumCtrl::Build() {
  // The frame is 102 wide in a tile of 112, so a selected tile shows 5 of gold on each side.
  constexpr float kSide = 112;
  Compose(*this, Stack({
                           Node().Fill(Palette::kGold, Metrics::kWindowRadius - 3).Hidden().LINK(goImageSelected),
                           Framed(Picture().LINK(goImageItem), kSide - 10).At(Anchor::kCentre).LINK(goImageRare),
                           Outlined(Body()).OneLine().At(Anchor::kBottomRight, {-12, 6}).LINK(goTextNum),
                       })
                     .Size(kSide));
  GetObject().touchMargin = Metrics::kGap / 2;
}

void ItemIconNumCtrl::Update() {
  // Without an id the tile keeps what it showed last.
  if (id.empty()) return;
  goImageSelected->SetActive(bSelected);
  goImageRare->rarity = rare;
  goImageItem->sprite = sprite;
  goTextNum->SetText(Util::FormatNumber(num));
}

void ItemIconNumCtrl::Click() {
  if (cb) cb->OnClick(id);
}
