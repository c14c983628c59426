// Makes a picture pulse between opaque and half transparent, once a second.
#pragma once

#include "engine/component.h"

// Goes on an object that has an Image.
class blink : public Component {
 public:
  void Update() override;

 private:
  int d_ = -1;
  float a_ = 1;
};
