/*
 * Draws one offer from the plain fields that the dialog writes into it, and hands a tap back to
 * its handler with the offer's id. It keeps no state beyond those fields, so a reused tile shows
 * its new offer at the next Update.
 */
#include "town/black_market/dialog_black_market_item.h"

#include "economy/storage.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "shell/theme/theme.h"
#include "tables/res_helper.h"
#include "tables/sprite_helper.h"
#include "tables/util.h"

namespace {

constexpr Color kAffordable{0.47f, 0.56f, 1.0f, 1};

}  // namespace

void DialogBlackMarketItem::Start() {
  TappableWidget::Start();
  Update();
}

void DialogBlackMarketItem::Update() {
  goSelected->SetActive(selected);
  if (itemId.empty() || exchangeId.empty()) return;
  const auto item = ResHelper::GetResData(itemId);
  const auto exchange = ResHelper::GetResData(exchangeId);
  if (!item || !exchange) return;

  goRare->rarity = item->rare;
  goImage->sprite = SpriteHelper::GetSprite(item->spriteId);
  goText->SetText(item->name());
  goResRare->rarity = exchange->rare;
  goResImage->sprite = SpriteHelper::GetSprite(exchange->spriteId);
  goTextNum->SetText(Util::FormatNumber(num));
  // The colour judges the price of a single trade, not of the number chosen later.
  goTextNum->color = GameHelper::CanTakeRes(exchangeId, num) ? kAffordable : Palette::kRed;
  goTextNum->outlineColor = Colors::kBlack.WithAlpha(0.5f);
}

void DialogBlackMarketItem::OnPointerClick() {
  if (cb) cb->OnClick(id);
}
