// One of the six tabs along the bottom of the town.
#pragma once

#include <string>

#include "engine/component.h"

class Box;
class Image;
class Label;

class TabButton : public Widget {
 public:
  // `subject` names its pictures and its text.
  TabButton(std::string id, std::string subject) : id_(std::move(id)), subject_(std::move(subject)) {}

  void Build() override;
  void Update() override;

 private:
  std::string id_;
  std::string subject_;
  Handle<Box> goPlate;
  Handle<Image> goImage;
  Handle<Label> goText;
};
