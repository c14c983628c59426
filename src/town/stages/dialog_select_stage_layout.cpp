/*
 * Builds the stage list's window: a fame row, a row with the sweep teams and the page switch, the
 * chapter tabs, and a scrolling column. The column starts empty; SelectBigStage and SwitchPage
 * fill it later through goContainer.
 */
#include <fmt/core.h>

#include "shell/theme/theme.h"
#include "shell/widgets/active_slider_controler.h"
#include "town/stages/dialog_select_stage.h"

namespace {

// A chapter's tab: the chosen one is a main button, the others quiet.
Node ChapterTab(int x) {
  Node text = Fixed(Figure(), std::to_string(x + 1)).Centred();
  // Taken before `text` is moved into the button, so that the face can be given its label below.
  Label* label = text.GetObject().Get<Label>();
  return Compact(ButtonWith(ButtonKind::quiet, std::move(text)))
      .MinWidth(Metrics::kTouchTarget)
      .Grow()
      .Set<ButtonFace>([label](ButtonFace& face) {
        // The label comes first, so that SetKind already runs on a face that has one.
        face.label = label;
        face.SetKind(ButtonKind::quiet);
      });
}

}  // namespace

Node DialogSelectStage::ChapterTabs() {
  Node tabs = Row().Gap(Metrics::kSmallGap);
  for (int x = 0; x < kChapters; ++x) {
    // The tab with the figure 1 selects chapter 0. The number in the name keeps the tabs' clicks
    // apart, from SelectBigStage:0 to SelectBigStage:5.
    tabs.Add(ChapterTab(x).OnClick(fmt::format("SelectBigStage:{}", x), [this, x] { SelectBigStage(x); }));
  }
  // goButtons holds the tabs alone, because SelectBigStage takes a child's index as its chapter.
  // goChapters also takes in the caption, so Update hides both together.
  return Row({Caption("stages_chapter").OneLine(), tabs.Grow().LINK(goButtons)}).LINK(goChapters);
}

void DialogSelectStage::Build() {
  Node fame = Row({Caption().OneLine().LINK(goTextFame),
                   Make<ActiveSliderControler>()
                       .Height(20)
                       .Grow()
                       .Set<ActiveSliderControler>([](ActiveSliderControler& bar) { bar.SetColor(Palette::kGold); })
                       .LINK(goSliderFame)});
  Node sweeps = Row({
      Body().Grow().LINK(goTextFarmTeamNum),
      Compact(QuietButton())
          .OnClick("SwitchPage", [this] { SwitchPage(); })
          .Set<ButtonFace>([this](ButtonFace& face) { goButtonSwitchText = face.label.Get(); })
          .LINK(goButtonSwitch),
  });
  Window(*this, Title("stages_title"),
         Column({
             std::move(fame),
             std::move(sweeps),
             ChapterTabs(),
             Scroll(Column().Gap(Metrics::kGap).LINK(goContainer)).LINK(goScroll),
         }));
}
