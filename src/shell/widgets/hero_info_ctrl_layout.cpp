/*
 * Builds the card's tree once and links its pieces to the handles that Update and the Show methods
 * fill, so it has to run before them. Identity, Stats and Actions each return one part, and Build
 * stacks them above one another with three empty containers. Those containers get their rows later
 * from the hero's slots, skills and words.
 */
#include "shell/theme/theme.h"
#include "shell/widgets/hero_info_ctrl.h"

Node HeroInfoCtrl::Identity() {
  // The role icon has no picture and the marks are hidden until ShowHero sets them.
  Node major = Row({
      Icon("", 28).LINK(goMajorType),
      Body().OneLine().LINK(goTextMajorName),
      Spacer(),
      Icon("ui/trait_good", 30).Hidden().LINK(goMarkBuff),
      Icon("ui/trait_bad", 30).Hidden().LINK(goMarkDebuff),
  });
  Node names = Column({
      Row({Heading().Grow().LINK(goHeroName), Figure().Tint(Palette::kGold).LINK(goTextLevel)}),
      major.Gap(Metrics::kSmallGap),
  });
  return Row({Framed(Picture().LINK(goImageMajor), 88).LINK(goImageMajorBg), names.Gap(2).Grow()});
}

Node HeroInfoCtrl::Stats() {
  return Grid(6,
              {
                  IconValue("ui/atkp", Figure().LINK(goTextAtkp)),
                  IconValue("ui/atkm", Figure().LINK(goTextAtkm)),
                  IconValue("ui/mp", Figure().LINK(goTextMp)),
                  IconValue("ui/defp", Figure().LINK(goTextDefp)),
                  IconValue("ui/defm", Figure().LINK(goTextDefm)),
                  IconValue("ui/hp", Figure().LINK(goTextHp)),
              })
      .Gap(2);
}

// At the top, where they are in sight however long the card is.
Node HeroInfoCtrl::Actions() {
  // The handlers keep a bare `this`, so the buttons must not outlive the card.
  Node buttons = Row({
      MainButton("ui_reroll").OnClick("Refresh", [this] { Refresh(); }).LINK(goButtonRefresh),
      QuietButton("ui_hero_detail").OnClick("ToggleDetail", [this] { ToggleDetail(); }).LINK(goButtonDetail),
  });
  buttons.Pad(Metrics::kGap).Fill(Palette::kInk, Metrics::kCardRadius).Edge(Palette::kGold);
  // OnHold changes only position.y, so the anchor and the inset from the right edge stay as set
  // here.
  return buttons.Overlay().At(Anchor::kTopRight, {-Metrics::kSmallGap, -Metrics::kSmallGap}).Hidden().LINK(goButtons);
}

void HeroInfoCtrl::Build() {
  // The card is a plain Widget and not a TappableWidget, so it asks for touches itself; the tap
  // and the long press depend on it.
  GetObject().catchesPointer = true;
  Node card = Card(Column({
      Identity(),
      Stats(),
      Grid(4).Gap(Metrics::kSmallGap).LINK(goEquipContainer),
      Column().Gap(Metrics::kSmallGap).LINK(goSkillContailer),
      Column().Gap(Metrics::kSmallGap).LINK(goWordContainer),
      Actions(),
  }));
  // The edge is there from the start but clear, so selecting the card changes its colour and not
  // its width.
  Compose(*this, card.Gap(10).Edge(Colors::kClear, 3).LINK(background));
}
