/*
 * Builds a row with two figures and copies the game's money and tickets into them on each update,
 * so a purchase shows without any notification.
 */
#include "town/hud/ui_adapter.h"

#include "economy/game_data.h"
#include "shell/theme/theme.h"
#include "tables/util.h"

void UIAdapter::Build() {
  Compose(*this, Row({
                     IconValue("ui/money", Figure().Tint(Palette::kGold).LINK(goTextMoney)),
                     IconValue("ui/ticket", Figure().LINK(goTextMoneyAdv)),
                 }));
}

void UIAdapter::Update() {
  goTextMoney->SetText(Util::FormatNumber(GameData::main->money));
  goTextMoneyAdv->SetText(Util::FormatNumber(GameData::main->moneyAdv));
}
