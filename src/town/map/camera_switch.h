// Glides the camera along the road between the town and its outskirts.
#pragma once

#include "engine/component.h"

class CameraSwitch : public Component {
 public:
  static constexpr float kOutskirtsY = -10;

  float speed = 10;  // World units a second.
  bool bOut = false;

  void Update() override;
};
