// A building in the town: takes taps, and keeps its name and its badge over its picture.
#pragma once

#include <string>

#include "economy/records.h"
#include "engine/object.h"

class Image;

class SpriteClicker : public Widget {
 public:
  // What waits in a building. Where several things do, the highest shows.
  enum class State { none, running, upgradable, finished, vacancy };

  // The name and the badge are made under `marks`, a part of the canvas.
  SpriteClicker(std::string id, Object& marks) : id(std::move(id)), marks_(&marks) {}

  std::string id;
  bool pressme = false;

  State GetState() const;
  static State GetState(const BuildingData& bd);
  static State GetState(const RecordList<WorkLine>& list);

  void Build() override;
  void Update() override;

 private:
  void FollowTouch();
  bool SaysWhenItOpens() const;

  Handle<Object> marks_;
  Handle<Object> goText;
  Handle<Image> goFinish;
};
