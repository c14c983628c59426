// Blinks its object's image while a quest can be handed in.
#pragma once

#include "engine/component.h"

class QuestShining : public Component {
 public:
  void Update() override;

 private:
  float alpha_ = 1;
  float direction_ = -1;
};
