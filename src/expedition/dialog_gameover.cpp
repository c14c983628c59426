/*
 * Offers the fallen party a revival by video, by revive ticket or for moneyAdv, or the end of the
 * expedition. While the dialog is shown, Update keeps captions and buttons in step with what the
 * player holds. Each revival checks its own condition again at the click, then hides the dialog
 * and calls Revived on BattleMain.
 */
#include "expedition/dialog_gameover.h"

#include <string>

#include "economy/game_data.h"
#include "economy/storage.h"
#include "engine/object.h"
#include "expedition/battle_main.h"
#include "shell/dialogs/dialog_alert.h"
#include "shell/online/adv.h"
#include "shell/theme/buttons.h"
#include "tables/ids.h"
#include "tables/lang_helper.h"

// Clicking and looks belong to two components, so both are set together.
void DialogGameover::Enable(const Handle<Object>& button, bool enabled) {
  button->Get<Button>()->interactable = enabled;
  button->Get<ButtonFace>()->SetEnabled(enabled);
}

void DialogGameover::Update() {
  Dialog::Update();
  if (!isShow || !BattleMain::main) return;
  const int cost = BattleMain::main->GetReviveTicketCost();
  const int tickets = GameData::main->moneyAdv;
  textButtonDili->SetText(LangHelper::GetString("wd_revive_use") + "(1/" +
                          std::to_string(GameHelper::GetResNum(Res::kReviveTicket)) + ")");
  // Price first, then what is held: a cost of 3 with 5 held reads (3/5), and the button stays
  // enabled as 5 >= 3.
  textButtonDianquan->SetText(LangHelper::GetString("wd_blackmarket_coupon_use") + "(" + std::to_string(cost) + "/" +
                              std::to_string(tickets) + ")");
  Enable(buttonGuanggao, BattleMain::main->advReady);
  Enable(buttonDili, GameHelper::CanTakeRes(Res::kReviveTicket, 1));
  Enable(buttonDianquan, tickets >= cost);
}

void DialogGameover::ClickDianquan() {
  const int cost = BattleMain::main->GetReviveTicketCost();
  if (GameData::main->moneyAdv >= cost) {
    GameData::main->moneyAdv -= cost;
    Hide();
    BattleMain::main->Revived();
  } else {
    DialogAlert::main->Show(LangHelper::GetString("wd_not_enough_money"));
  }
}

void DialogGameover::ClickDili() {
  if (!GameHelper::CanTakeRes(Res::kReviveTicket, 1)) return;
  GameHelper::TakeRes(Res::kReviveTicket, 1);
  Hide();
  BattleMain::main->Revived();
}

void DialogGameover::ClickGuanggao() {
  if (!BattleMain::main->advReady) {
    DialogAlert::main->Show(LangHelper::GetString("wd_adv_not_ready"));
    return;
  }
  Hide();
  BattleMain::main->Revived();
  if (ADV::IsReady()) {
    // The callback tests the captured handle when it runs, as the expedition may have ended
    // meanwhile.
    ADV::Play([battle = BattleMain::main] {
      if (battle) battle->ForgetVideo();
    });
  }
}

void DialogGameover::GiveUp() {
  Hide();
  if (BattleMain::main) BattleMain::main->GameOver();
}
