// One skill of a hero in the party panel: its picture, cooldown and uses. A tap on a usable one starts aiming it.
#pragma once

#include <memory>

#include "engine/ui/button.h"

class Image;
class Label;
class RarityFrame;
struct Skill;

class SkillButton : public TappableWidget {
 public:
  class ISkillButtonHandler {
   public:
    virtual ~ISkillButtonHandler() = default;
    virtual void OnClick(std::shared_ptr<Skill> skill) = 0;
  };

  std::shared_ptr<Skill> skill;
  Handle<ISkillButtonHandler> cb;
  float hlScale = 1;
  int hld = 1;

  void Build() override;
  void Update() override;
  void OnPointerClick() override;

 private:
  Handle<Label> goTextCd;
  Handle<Label> goTextTimes;
  Handle<Object> goBlock;
  Handle<Object> goSelected;
  Handle<Image> goImage;
  Handle<RarityFrame> goRare;
};
