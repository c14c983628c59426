// The line above the party panel that tells the player how to cast the skill that they have picked.
#pragma once

#include <string>

#include "engine/component.h"

class Image;
class Label;
class Node;

class CastSkillHint : public Widget {
 public:
  static inline Handle<CastSkillHint> main;

  void Build() override;
  void Start() override;

  void Show(bool hasTarget, const std::string& spriteId, const std::string& desc, int costMp);
  // Ends the selection too.
  void Close();

 private:
  Handle<Label> goText;
  Handle<Object> goImage;
  Handle<Label> goTextDesc;
  Handle<Label> goCostMp;
};
