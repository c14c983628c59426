/*
 * Lays out the party panel and fills the handles through which TeamContainer's other methods reach
 * its parts. Build sets only what stays fixed, such as icons, colours and places; the numbers,
 * captions, heroes and the warning's visibility come from Update, which dereferences these handles
 * and so needs Build to have run.
 */
#include "combat/team.h"
#include "expedition/views/buff_container.h"
#include "expedition/views/team_container.h"
#include "shell/theme/theme.h"
#include "shell/widgets/active_slider_controler.h"

namespace {

constexpr float kBarHeight = 30;

// Makes an icon with a slider beside it, and lays the caption and an optional value over the
// slider. The handles are the caller's fields, filled through the references; their names are
// passed along because in here they are called bar and caption. Without a value, a hidden node
// takes its place.
Node Bar(const std::string& icon, Color color, Handle<ActiveSliderControler>& bar, const char* barName,
         Handle<Label>& caption, const char* captionName, Node value = Node().Hidden()) {
  Node slider = Make<ActiveSliderControler>()
                    .Height(kBarHeight)
                    .Grow()
                    .Set<ActiveSliderControler>([color](ActiveSliderControler& shown) { shown.SetColor(color); })
                    .Link(bar, barName);
  slider.Add(Outlined(Small()).Centred().Overlay().At(Anchor::kCentre).Link(caption, captionName));
  slider.Add(value.Overlay().At(Anchor::kRight, {-10, 0}));
  return Row({Icon(icon), std::move(slider)}).Gap(Metrics::kSmallGap).Grow();
}

}  // namespace

void TeamContainer::Build() {
  Node bars =
      Grid(2, {
                  Bar("ui/hp", Palette::kRed, goSliderHp, "goSliderHp", goTextSlideHp, "goTextSlideHp",
                      Outlined(Small()).LINK(goTextHp)),
                  Bar("ui/food", Palette::kOrange, goSliderFood, "goSliderFood", goTextSlideFood, "goTextSlideFood"),
                  Bar("ui/sanity", Palette::kViolet, goSliderSan, "goSliderSan", goTextSlideSan, "goTextSlideSan"),
                  Bar("ui/light", Palette::kGold, goSliderLight, "goSliderLight", goTextSlideLight, "goTextSlideLight"),
              });
  Node defences = Column({
      IconValue("ui/defp", Figure().LINK(goTextDefp)),
      IconValue("ui/defm", Figure().LINK(goTextDefm)),
  });
  // The button stays tappable while Update shows it greyed; ShowTeamBuff itself does nothing when
  // there are no words or buffs.
  Node partyWords = Stack({Column({Icon("ui/info", 36), Make<BuffContainer>().LINK(goTeamBuffContainer)})
                               .Gap(2)
                               .Along(Align::centre)
                               .Across(Align::centre)})
                        .Size(Metrics::kTouchTarget, 80)
                        .Fill(Palette::kCard, Metrics::kButtonRadius)
                        .OnClick("ShowTeamBuff", [this] { ShowTeamBuff(); })
                        .LINK(goPartyWords);
  // The handle is to the whole row, so Update hides the icon and the text together.
  Node warning = Row({Icon("ui/warning", 36), Outlined(Figure()).Tint(Palette::kRed).LINK(goTextWarning)})
                     .Gap(Metrics::kSmallGap)
                     .Pad(Metrics::kGap, 4)
                     .Fill(Palette::kInk.WithAlpha(0.85f), Metrics::kButtonRadius)
                     .Overlay()
                     .At(Anchor::kTop, {0, 60})
                     .LINK(goImageWarning);
  Node heroes = Row({}).Gap(Metrics::kSmallGap / 2).Across(Align::stretch).LINK(goHeroContainer);
  // One span for each place in a full party; Update gives a span without a hero a null one. It
  // also takes each child of this row for a HeroSpanCtrl without checking, so nothing else may be
  // added here.
  for (int i = 0; i < Team::kSize; ++i) heroes.Add(Make<HeroSpanCtrl>().Grow());

  Node panel = Column({
      Row({bars.Gap(8).Grow(), defences.Gap(2), std::move(partyWords)}).Gap(Metrics::kSmallGap).Pad(8, 0),
      std::move(heroes),
      std::move(warning),
  });
  panel.Gap(10).Pad(Metrics::kSmallGap, 10).Width(kScreen.w).Fill(Palette::kPanel).CatchPointer();
  // goPanel is the panel itself rather than this widget, as Top() reports the panel's upper edge.
  Compose(*this, panel.At(Anchor::kBottom).LINK(goPanel));
}
