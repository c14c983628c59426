/*
 * Shows one party hero by copying the hero's values into the widgets at each update, and passes
 * taps on. A tap on the span goes to the handler in cb, while skill buttons call back into
 * OnClick, which starts the cast in the running battle. A missing hero and one with an empty
 * majorId both count as an empty place.
 */
#include "expedition/views/hero_span_ctrl.h"

#include "combat/hero.h"
#include "expedition/battle_main.h"
#include "expedition/views/buff_container.h"
#include "shell/theme/theme.h"
#include "shell/widgets/active_slider_controler.h"
#include "shell/widgets/hero_bg.h"
#include "tables/sprite_helper.h"

void HeroSpanCtrl::OnClick(std::shared_ptr<Skill> skill) {
  if (BattleMain* battle = BattleMain::main.Get(); battle && hero) battle->BeginCastSkill(hero, skill);
}

void HeroSpanCtrl::OnPointerClick() {
  if (cb && hero && !hero->majorId.empty()) cb->OnClick(hero);
}

void HeroSpanCtrl::Update() {
  const bool present = hero && !hero->majorId.empty();
  goImageHeroBg->SetActive(present);
  goTextMp->GetObject().Parent()->SetActive(present);
  // Testing present first keeps a null hero from being dereferenced; a hero without mana has no
  // bar.
  goMpSlider->SetActive(present && hero->GetMpMax() > 0);
  if (!present) {
    goTextAtkp->SetText("0");
    goTextAtkm->SetText("0");
    // The container holds a bare pointer to the hero, so it is cleared before an empty place is
    // left.
    goBuffContainer->bo = nullptr;
    goSkillContainer->DestroyChildren();
    return;
  }

  const Hero& shown = *hero;
  goTextMp->SetText(std::to_string(shown.mp));
  goTextAtkp->SetText(std::to_string(shown.GetAtkp()));
  goTextAtkm->SetText(std::to_string(shown.GetAtkm()));
  const auto major = shown.GetMajorData();
  goImageHero->sprite = major ? SpriteHelper::GetSprite(major->spriteId) : nullptr;
  goImageHeroBg->rarity = major ? HeroBg::main->GetHeroBgByLevel(major->level) : RarityFrame::kEmpty;
  goBuffContainer->bo = hero.get();
  if (shown.GetMpMax() > 0) {
    goMpSlider->min = 0;
    goMpSlider->max = shown.GetMpMax();
    goMpSlider->SetValue(shown.mp);
  }
  goSkillContainer->BindRows<SkillButton>(shown.listSkills.size(), [&](SkillButton& button, std::size_t i) {
    button.skill = shown.listSkills[i];
    button.cb = this;
  });
}
