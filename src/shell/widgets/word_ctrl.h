// A line with an affix's name, the turns it has left and its description.
#pragma once

#include <string>

#include "engine/component.h"

class Box;
class Label;

class WordCtrl : public Widget {
 public:
  std::string word;
  int turns = -1;               // Shown when above 0.
  bool isBuffOrDebuff = false;  // A timed affix has a darker line than a standing one.

  void Build() override;
  void Update() override;

 private:
  Handle<Box> background;
  Handle<Label> goTextTitle;
  Handle<Label> goTextContent;
};
