// A hero's card during an expedition, opened by tapping the hero in the party panel.
#pragma once

#include <memory>

#include "shell/dialog.h"

class Hero;
class HeroInfoCtrl;

class DialogHeroDetail : public DialogOf<DialogHeroDetail> {
 public:
  Handle<HeroInfoCtrl> goHeroInfo;
  int refreshCnt = 0;

  void Show(std::shared_ptr<Hero> hero);

  void Build() override;
  void Update() override;
};
