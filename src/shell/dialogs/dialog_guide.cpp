/*
 * Rebuilds the pages at each opening, so they follow the language set by then.
 */
#include "shell/dialogs/dialog_guide.h"

#include "engine/ui/scroll_view.h"
#include "options/game_option.h"
#include "shell/layout_helpers.h"

void DialogGuide::Show(const std::vector<std::string>& ids) {
  if (!Dialog::Show(false)) return;
  Util::ClearTransformChildren(*goContainer);
  goScroll->ScrollToTop();
  const std::string& lang = GameOption::Current().lang;
  // Traditional Chinese and English pictures carry the language code: "x" becomes "x_" + lang.
  // Other languages use the plain id.
  const std::string suffix = lang == Lang::kTraditional || lang == Lang::kEnglish ? "_" + lang : "";
  for (const std::string& id : ids) AddPage(id + suffix);
}
