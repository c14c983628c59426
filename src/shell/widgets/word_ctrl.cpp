/*
 * Shows one affix as a title beside a description. Update looks the word up on every call and
 * writes to the parts that Build linked, so changed fields show at the next update.
 */
#include "shell/widgets/word_ctrl.h"

#include "shell/theme/theme.h"
#include "shell/widgets/color_helper.h"
#include "tables/lang_helper.h"
#include "tables/word_helper.h"

void WordCtrl::Build() {
  Compose(*this,
          Well(Row({Figure().Width(170).LINK(goTextTitle), Body().Grow().LINK(goTextContent)})).LINK(background));
}

void WordCtrl::Update() {
  const auto data = WordHelper::GetWordData(word);
  // A word without a record still gets a line: its raw id as the title, no description, and dimmed
  // text.
  std::string title = data ? data->name() : word;
  if (turns > 0) title += "\n(" + std::to_string(turns) + LangHelper::GetString("turns") + ")";
  goTextTitle->SetText(title);
  goTextContent->SetText(data ? std::string_view(data->desc()) : std::string_view());
  goTextTitle->color = goTextContent->color =
      data ? ColorHelper::main->GetColorByString(data->strColor) : Palette::kDim;
  background->color = Colors::kBlack.WithAlpha(isBuffOrDebuff ? 0.3f : 0.15f);
}
