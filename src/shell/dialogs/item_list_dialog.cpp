/*
 * Sums all money into one amount, then lists the remaining items one row per frame, so a long list
 * does not build in a single frame. Update keeps the money line in step with money_ and hides it
 * at zero or below.
 */
#include "shell/dialogs/item_list_dialog.h"

#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "shell/layout_helpers.h"
#include "shell/widgets/item_summary_ctrl.h"
#include "tables/ids.h"
#include "tables/numbers.h"

namespace {

constexpr const char* kMoneyIds[] = {Res::kMoney, "金钱"};

}  // namespace

void ItemListDialog::Update() {
  Dialog::Update();
  goMoney->SetActive(money_ > 0);
  if (money_ > 0) ShowMoney(*goTextMoney, money_);
}

bool ItemListDialog::Open(const std::string& text, DictInt& dict, int money, bool needCheck) {
  money_ = money;
  for (const char* id : kMoneyIds) {
    // With 50 passed in and entries of 30 and 20, the line shows 100, and neither entry gets a
    // row.
    money_ = Saturating::Add(money_, ValueOr(dict, id));
    dict.erase(id);
  }
  goTextInfo->SetText(text);
  if (!Dialog::Show(false)) return false;
  Util::ClearTransformChildren(*goContent);
  // Stays off until a row is due, so a list without items shows no empty column.
  goContent->SetActive(false);
  goScroll->ScrollToTop();
  StartSequence(AddRows(dict, needCheck));
  return true;
}

// Works from a copy: the caller's dictionary is usually gone by the second row.
Sequence ItemListDialog::AddRows(DictInt items, bool needCheck) {
  for (const auto& [id, num] : items) {
    if (num < 1) continue;
    goContent->SetActive(true);
    ItemSummaryCtrl& row = goContent->Instantiate<ItemSummaryCtrl>();
    row.id = id;
    row.num = num;
    row.needCheck = needCheck;
    co_await NextFrame();
  }
}
