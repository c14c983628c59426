// A line with a skill's picture, name, target, cooldown, uses, mana cost and description.
#pragma once

#include <string>

#include "engine/component.h"

class Image;
class Label;

class SkillCtrl : public Widget {
 public:
  std::string skillId;

  // Fills the line. An empty or unknown id leaves it as it is.
  void Updatex();

  void Build() override;
  void Update() override;

 private:
  Handle<Image> goImage;
  Handle<Label> goTextName;
  Handle<Label> goTextTarget;
  Handle<Label> goTextCooldown;
  Handle<Label> goTextCastTimes;
  Handle<Label> goTextCostMp;
  Handle<Label> goTextDesc;
  std::string preSkillId_;
  std::string preLang_;
};
