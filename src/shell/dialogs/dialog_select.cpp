/*
 * Turns a list of options into tappable rows and reports the index picked. A tap goes from the
 * row's Click to DialogSelect::OnSelect, which calls the stored answer and then hides the dialog.
 * The handler form of Show wraps its handler in a callback, so both forms share one path.
 */
#include "shell/dialogs/dialog_select.h"

#include <utility>

#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "shell/layout_helpers.h"

void DialogSelectItem::Click() {
  if (cb) cb->OnSelect(id);
}

void DialogSelectItem::Update() { goText->SetText(text); }

void DialogSelect::Show(const std::vector<std::string>& options, const std::string& title, const std::string& id,
                        Handle<IDialogSelectHandler> cb) {
  Show(options, title, [cb, id](int index) {
    if (cb) cb->OnSelect(index, id);
  });
}

void DialogSelect::Show(const std::vector<std::string>& options, const std::string& title,
                        std::function<void(int)> cba) {
  onSelect_ = std::move(cba);
  Util::ClearTransformChildren(*goContainer);
  for (std::size_t i = 0; i < options.size(); ++i) {
    if (options[i].empty()) continue;
    DialogSelectItem& row = goContainer->Instantiate<DialogSelectItem>();
    row.text = options[i];
    // The place in the caller's list, not among the rows: for {"a", "", "c"} the two rows carry 0
    // and 2.
    row.id = static_cast<int>(i);
    row.cb = this;
  }
  goScroll->ScrollToTop();
  goTextTitle->SetText(title);
  Dialog::Show(false);
}

void DialogSelect::OnSelect(int index) {
  // A copy, since an answer that opens the dialog again replaces it.
  if (const auto answer = onSelect_) answer(index);
  Hide();
}
