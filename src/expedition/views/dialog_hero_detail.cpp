#include "expedition/views/dialog_hero_detail.h"

#include "shell/widgets/hero_info_ctrl.h"

void DialogHeroDetail::Show(std::shared_ptr<Hero> hero) {
  goHeroInfo->hero = std::move(hero);
  goHeroInfo->bShowRefresh = false;
  goHeroInfo->hideDetail = false;
  Dialog::Show(true);
  refreshCnt = 3;
}

void DialogHeroDetail::Update() {
  Dialog::Update();
  // The card settles its size over the frames after it was filled.
  if (refreshCnt > 0 && goHeroInfo) {
    --refreshCnt;
    goHeroInfo->GetObject().InvalidateLayout();
  }
}
