/*
 * Builds the market window as three cards of one shape, with the player's funds in the title row.
 * The first button calls the dialog itself, while the other two call GameMain, which must
 * therefore exist before Build runs.
 */
#include "shell/theme/theme.h"
#include "town/game_main.h"
#include "town/hud/ui_adapter.h"
#include "town/market/dialog_market.h"

namespace {

Node Stall(const std::string& spritePath, std::string_view nameKey, std::string_view noteKey, Node button) {
  return Card(Row({
      Framed(Picture(spritePath)),
      Column({Heading(nameKey), Caption(noteKey)}).Gap(2).Grow(),
      std::move(button),
  }));
}

}  // namespace

void DialogMarket::Build() {
  // The handlers keep this reference, so the town has to outlive the window. Its two handles are
  // linked to whole cards, not just to the buttons inside them.
  GameMain& town = *GameMain::main;
  Window(*this, Row({Title("ui_tab_market").Grow(), Make<UIAdapter>()}),
         Column({
             Stall("ui/ticket", "b_blackmarket", "ui_black_market_note",
                   MainButton("ui_visit").OnClick("OpenBlackMarket", [this] { OpenBlackMarket(); })),
             Stall("ui/light", "ui_stranger", "ui_stranger_note",
                   GoodButton("ui_talk").OnClick("Caidan0", [&town] { town.Caidan0(); }))
                 .Link(town.goButtonCaidan, "goButtonCaidan"),
             Stall("ui/star", "ui_quick_start", "ui_quick_start_note",
                   QuietButton("ui_quick_start_go").OnClick("SuperInit", [&town] { town.AskSuperInit(); }))
                 .Link(town.goButtonSuperInit, "goButtonSuperInit"),
         }));
}
