/*
 * Shows a price and passes the player's answer to the callback.
 */
#include "shell/dialogs/dialog_ask_take.h"

#include "economy/game_data.h"
#include "economy/storage.h"
#include "engine/ui/label.h"
#include "shell/theme/palette.h"
#include "tables/util.h"

void DialogAskTake::Show(const std::string& text, DictInt& dict, int money, std::function<void(bool)> cb) {
  cb_ = std::move(cb);
  // Open has taken the money entries out of `dict` by now, so only the items decide whether Yes is
  // offered.
  if (Open(text, dict, money, true)) buttonYes->SetActive(GameHelper::CanTakeRes(dict));
}

void DialogAskTake::Answer(bool yes) const {
  // Called through a copy, since an answer that shows this dialog again replaces `cb_`.
  if (const auto answer = cb_) answer(yes);
}

void DialogAskTake::ShowMoney(Label& label, int money) const {
  const std::int64_t owned = GameData::main->money;
  label.SetText(Util::FormatNumber(money) + "(" + Util::FormatNumber(owned) + ")");
  // Red marks too little money; it does not disable Yes.
  label.color = owned < money ? Palette::kRed : Palette::kGold;
}
