/*
 * Lays out the revival prompt and ties each button to its click method.
 */
#include "expedition/dialog_gameover.h"
#include "shell/theme/theme.h"

void DialogGameover::Build() {
  Prompt(
      *this,
      Column(
          {
              Title("exp_revive_title").Centred(),
              Paragraph("exp_revive_text"),
              GoodButton("exp_revive_video").OnClick("ClickGuanggao", [this] { ClickGuanggao(); }).LINK(buttonGuanggao),
              GoodButton().OnClick("ClickDili", [this] { ClickDili(); }).LINK(buttonDili),
              GoodButton().OnClick("ClickDianquan", [this] { ClickDianquan(); }).LINK(buttonDianquan),
              DangerButton("exp_give_up").OnClick("GiveUp", [this] { GiveUp(); }),
          })
          .Across(Align::stretch));
  // These two buttons are made without a caption. Their faces are kept so that Update can write
  // the prices, which change with what the player holds.
  textButtonDili = buttonDili->Get<ButtonFace>();
  textButtonDianquan = buttonDianquan->Get<ButtonFace>();
}
