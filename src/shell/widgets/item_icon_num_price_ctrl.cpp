/*
 * Shows the fields that the owner sets, and does the work only for tiles on or near the screen.
 * Update hides the content of the others and returns early, so their texts are not formatted
 * again. A tap hands the tile's object to the handler.
 */
#include "shell/widgets/item_icon_num_price_ctrl.h"

#include "shell/theme/theme.h"
#include "shell/widgets/active_slider_controler.h"
#include "tables/util.h"

void ItemIconNumPriceCtrl::Build() {
  Node picture = Stack({
      Framed(Picture().LINK(goImageItem)).LINK(goImageRare),
      Outlined(Small()).Overlay().At(Anchor::kTopLeft, {7, -2}).LINK(goTextLv),
      Outlined(Body()).OneLine().Overlay().At(Anchor::kBottomRight, {-7, 1}).LINK(goTextNum),
  });
  Node content = Column({
      std::move(picture),
      Row({Icon("ui/money", 22), Outlined(Small()).Tint(Palette::kGold).LINK(goTextPrice)}).Gap(4).LINK(goPrice),
      Make<ActiveSliderControler>().Size(Metrics::kItemIcon, 12).LINK(goSlider),
  });
  Compose(*this, Card(Stack({
                          content.Gap(3).Pad(0, 2).Across(Align::centre).LINK(goContent),
                          Icon("quest1", 34).Overlay().At(Anchor::kTopRight).Hidden().LINK(goQuestMark),
                      }))
                     .Pad(Metrics::kSmallGap)
                     .MinWidth(Metrics::kItemIcon + 2 * Metrics::kSmallGap)
                     .Height(kHeight));
  // Follows Compose, once the slider is built and goSlider points to it.
  goSlider->SetColor(Palette::kBlue);
}

// A shop has hundreds of tiles, most of them scrolled out of sight.
bool ItemIconNumPriceCtrl::IsNearScreen() const {
  constexpr float kReach = 100;
  const float y = GetObject().ScreenPosition().y;
  // With a screen 1000 high, a y of -60 or 1090 counts as near and 1100 does not. The margin lets
  // a tile fill in before it scrolls into sight.
  return y > -kReach && y < kScreen.h + kReach;
}

void ItemIconNumPriceCtrl::Update() {
  const bool shown = spriteItem && IsNearScreen();
  goContent->SetActive(shown);
  if (!shown) return;

  goTextLv->SetActive(showLv);
  goTextLv->SetText("Lv." + std::to_string(lv));
  goPrice->SetActive(showPrice);
  goQuestMark->SetActive(showQuestMark);
  goSlider->SetActive(showSlider);
  // The range is passed on only for tiles that use the slider, since min and max are both 0 by
  // default.
  if (showSlider) goSlider->InitValue(value, min, max);
  goImageRare->rarity = rare;
  goImageItem->sprite = spriteItem;
  goTextNum->SetText(Util::FormatNumber(num));
  goTextPrice->SetText(Util::FormatNumber(price));
}

void ItemIconNumPriceCtrl::OnPointerClick() {
  if (cb) cb->OnIItemIconNumPriceCtrlClick(GetObject());
}
