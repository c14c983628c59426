/*
 * Sells hero classes: Update binds a card to each class in the store, and a card's tap arrives in
 * OnClick. A class with both prices goes on to the choice of payment in OnSelect and the
 * confirmation in OnYes, where it is paid for and saved. tempId, the two costs and selectedIndex
 * carry the purchase from one answer to the next, so the steps depend on that order.
 */
#include "town/classes/dialog_major_store.h"

#include "economy/class_store.h"
#include "economy/game_data.h"
#include "economy/storage.h"
#include "shell/dialogs/dialog_alert.h"
#include "tables/lang_helper.h"
#include "tables/major_helper.h"
#include "tables/sound_helper.h"
#include "tables/util.h"

namespace {

std::string Text(std::string_view key) { return LangHelper::GetString(key); }

}  // namespace

void DialogMajorStore::Enter() {
  if (GameHelper::GetMajorsInStore().empty()) {
    DialogAlert::main->Show(Text("major_none_on_offer"));
  } else {
    main->Show(false);
  }
}

void DialogMajorStore::Update() {
  Dialog::Update();
  const std::vector<std::string> majors = GameHelper::GetMajorsInStore();
  // A changed number of classes starts from an empty container; with an equal number the cards in
  // place are bound to the ids again.
  if (goContainer->ChildCount() != std::ssize(majors)) goContainer->DestroyChildren();
  goContainer->BindRows<DialogMajorItem>(majors.size(), [&](DialogMajorItem& card, std::size_t i) {
    card.majorId = majors[i];
    card.cb = this;
  });
  goEmpty->SetActive(majors.empty());
}

void DialogMajorStore::OnClick(const std::string& id) {
  const auto major = MajorHelper::GetMajorData(id);
  if (!major) return;
  const int money = GameHelper::GetMajorBoughtCost(major->level, kMoney);
  const int tickets = GameHelper::GetMajorBoughtCost(major->level, kTickets);
  // The choice is put only when both prices are nonzero; otherwise the class joins the bought list
  // without payment.
  if (money != 0 && tickets != 0) {
    // Kept here because the later answers bring only an index and the name of the question, not
    // the class or its prices.
    tempId = id;
    cost0 = money;
    cost1 = tickets;
    DialogSelect::main->Show(
        {
            Text("major_spend") + Util::FormatNumber(money) + Text("major_money_unlock") + major->name(),
            Text("major_spend") + Util::FormatNumber(tickets) + Text("major_ticket_unlock") + major->name(),
        },
        "", kUnlockMajor, this);
  } else {
    DialogAlert::main->Show(Text("major_unlocked"));
    GameData::main->listMajorBought.push_back(id);
    GameData::Save();
  }
}

// The id names the question that was asked, not a class. The lines were given in the order of
// Payment, so index 0 is money and 1 tickets.
void DialogMajorStore::OnSelect(int index, const std::string& id) {
  SoundHelper::PlayAudio(Sound::kClick);
  // Must be stored before CanPay and Refuse, which read it.
  selectedIndex = index;
  if (id != kUnlockMajor) return;
  if (!CanPay()) return Refuse();
  const bool money = index == kMoney;
  DialogConfirm::main->Show(Text("major_unlock_costs") + std::to_string(money ? cost0 : cost1) +
                                Text(money ? "major_money_sure" : "major_ticket_sure"),
                            this, kUnlockMajor);
}

bool DialogMajorStore::CanPay() const {
  if (selectedIndex == kMoney) return GameData::main->money >= cost0;
  return selectedIndex == kTickets && GameData::main->moneyAdv >= cost1;
}

void DialogMajorStore::Refuse() const {
  DialogAlert::main->Show(Text(selectedIndex == kMoney ? "major_no_money" : "major_no_tickets"));
}

void DialogMajorStore::OnYes(const std::string& callId) {
  if (callId != kUnlockMajor) return;
  // Checked again, so that a price is never taken from what is not there.
  if (!CanPay()) return Refuse();
  if (selectedIndex == kMoney) {
    GameHelper::ChangeMoney(-cost0);
  } else {
    GameData::main->moneyAdv -= cost1;
  }
  // Saved once payment and class are both in place, so the file gets the two together.
  GameData::main->listMajorBought.push_back(tempId);
  GameData::Save();
}
