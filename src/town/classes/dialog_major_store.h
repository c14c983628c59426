// The class store: every hero class on offer, sold for money or for tickets; the first rank comes free.
#pragma once

#include <string>

#include "shell/dialog.h"
#include "shell/dialogs/dialog_confirm.h"
#include "shell/dialogs/dialog_select.h"
#include "town/classes/dialog_major_item.h"

class DialogMajorStore : public DialogOf<DialogMajorStore>,
                         public DialogMajorItem::IDialogMajorItemClick,
                         public DialogSelect::IDialogSelectHandler,
                         public DialogConfirm::IDialogConfirmYesHandler {
 public:
  static constexpr char kUnlockMajor[] = "unlock_major";

  // The guild's tap: the store while something is on offer, a word that nothing is before.
  static void Enter();

  void OnClick(const std::string& id) override;
  void OnSelect(int index, const std::string& id) override;
  void OnYes(const std::string& callId) override;

  void Build() override;
  void Update() override;

 private:
  enum Payment { kMoney = 0, kTickets = 1 };

  bool CanPay() const;
  void Refuse() const;

  Handle<Object> goContainer;
  Handle<Object> goEmpty;
  std::string tempId;
  int cost0 = 0;
  int cost1 = 0;
  int selectedIndex = -1;
};
