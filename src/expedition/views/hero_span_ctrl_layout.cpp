/*
 * Builds the widget tree of a hero's span: the portrait beside the values, then mana, buffs and a
 * grid for skill buttons. LINK fills the handles that HeroSpanCtrl::Update dereferences without a
 * check, so each of them must stay linked here.
 */
#include "expedition/views/buff_container.h"
#include "expedition/views/hero_span_ctrl.h"
#include "shell/theme/theme.h"
#include "shell/widgets/active_slider_controler.h"

namespace {

constexpr float kPortrait = 76;
constexpr int kSkillsPerRow = 3;

}  // namespace

void HeroSpanCtrl::Build() {
  GetObject().catchesPointer = true;
  Node values = Column({
      IconValue("ui/atkp", Figure().LINK(goTextAtkp)),
      IconValue("ui/atkm", Figure().LINK(goTextAtkm)),
      IconValue("ui/mp", Figure().Tint(Palette::kBlue).LINK(goTextMp)),
  });
  // The inner link is the picture and the outer one its frame, whose rarity Update sets
  // separately.
  Node portrait = Framed(Picture().LINK(goImageHero), kPortrait).LINK(goImageHeroBg);
  Node mana = Make<ActiveSliderControler>().Height(12).Set<ActiveSliderControler>(
      [](ActiveSliderControler& bar) { bar.SetColor(Palette::kBlue); });
  Node span = Column({
      Row({std::move(portrait), values.Gap(0).Grow()}).Gap(Metrics::kSmallGap).Across(Align::start),
      mana.LINK(goMpSlider),
      Make<BuffContainer>().MinHeight(20).LINK(goBuffContainer),
      Grid(kSkillsPerRow).Gap(4).LINK(goSkillContainer),
  });
  Compose(*this, span.Gap(Metrics::kSmallGap).Pad(8).Fill(Palette::kCard, Metrics::kCardRadius));
}
