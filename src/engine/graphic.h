// The base of every component that draws, and what it draws with.
#pragma once

#include "engine/component.h"
#include "engine/ui/layout.h"
#include "platform/color.h"
#include "platform/geometry.h"

class Painter;

class Graphic : public Component {
 public:
  virtual void Draw(Painter& painter) const = 0;

  // The room its content asks for, when its object has no fixed size.
  virtual Extent MeasureWidth() { return {}; }
  virtual float MeasureHeight(float /*width*/) { return 0; }

  // After its object and the object's children were laid out.
  virtual void OnLaidOut() {}
};
