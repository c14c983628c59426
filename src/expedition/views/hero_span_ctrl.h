// One hero of the party panel: portrait, attacks, mana, buffs and skill buttons.
#pragma once

#include <memory>

#include "engine/ui/button.h"
#include "expedition/views/skill_button.h"

class ActiveSliderControler;
class BuffContainer;
class Hero;
class Image;
class Label;
class RarityFrame;

class HeroSpanCtrl : public TappableWidget, public SkillButton::ISkillButtonHandler {
 public:
  class IHeroSpanHandler {
   public:
    virtual ~IHeroSpanHandler() = default;
    virtual void OnClick(std::shared_ptr<Hero> hero) = 0;
  };

  std::shared_ptr<Hero> hero;
  Handle<IHeroSpanHandler> cb;

  // Aims the skill of this span's hero (BattleMain::BeginCastSkill).
  void OnClick(std::shared_ptr<Skill> skill) override;

  void Build() override;
  void Update() override;
  void OnPointerClick() override;

 private:
  Handle<Object> goSkillContainer;
  Handle<RarityFrame> goImageHeroBg;
  Handle<Image> goImageHero;
  Handle<Label> goTextAtkp;
  Handle<Label> goTextAtkm;
  Handle<ActiveSliderControler> goMpSlider;
  Handle<BuffContainer> goBuffContainer;
  Handle<Label> goTextMp;
};
