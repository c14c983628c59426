// The party panel at the foot of the expedition: supplies and defences, a warning when one runs low, and a span for
// each hero. It reads Team::main and changes nothing.
#pragma once

#include <memory>

#include "expedition/views/hero_span_ctrl.h"

class ActiveSliderControler;
class BuffContainer;
class Label;

class TeamContainer : public Widget, public HeroSpanCtrl::IHeroSpanHandler {
 public:
  static inline Handle<TeamContainer> main;

  // Opens the hero's card.
  void OnClick(std::shared_ptr<Hero> hero) override;

  // The floor's words and the party's buffs; nothing when there are none.
  void ShowTeamBuff();

  // Where texts about the party fly from, on the screen.
  Vec2 PartyTextPoint() const;

  // The height of the panel's upper edge on the screen, which what floats over the floor keeps above.
  float Top() const;

  void Build() override;
  void Start() override;
  void Update() override;

 private:
  Handle<Object> goPanel;
  Handle<Label> goTextDefp;
  Handle<Label> goTextDefm;
  Handle<Label> goTextHp;
  Handle<ActiveSliderControler> goSliderHp;
  Handle<ActiveSliderControler> goSliderFood;
  Handle<ActiveSliderControler> goSliderSan;
  Handle<ActiveSliderControler> goSliderLight;
  Handle<Object> goHeroContainer;
  Handle<BuffContainer> goTeamBuffContainer;
  Handle<Object> goPartyWords;
  Handle<Object> goImageWarning;
  Handle<Label> goTextWarning;
  Handle<Label> goTextSlideHp;
  Handle<Label> goTextSlideFood;
  Handle<Label> goTextSlideSan;
  Handle<Label> goTextSlideLight;
  int tt = 0;
};
