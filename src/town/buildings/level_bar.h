// A building's name with its level beside it.
#pragma once

#include <string>

#include "engine/component.h"

class Label;

class LevelBar : public Widget {
 public:
  enum class Place { card, windowTitle };

  explicit LevelBar(Place place = Place::card) : place_(place) {}

  int level = 0;
  std::string title;

  void Build() override;
  void Update() override;

 private:
  Place place_;
  Handle<Label> goText;
  Handle<Label> goName;
};
