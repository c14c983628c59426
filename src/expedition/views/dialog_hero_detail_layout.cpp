/*
 * Puts the hero card in a scrolling window and links it for Show.
 */
#include "expedition/views/dialog_hero_detail.h"
#include "shell/theme/theme.h"
#include "shell/widgets/hero_info_ctrl.h"

void DialogHeroDetail::Build() {
  Window(*this, Title("bv_hero_detail"), Scroll(Make<HeroInfoCtrl>().LINK(goHeroInfo)));
}
