// The background music of the town and the expedition.
#pragma once

#include "engine/component.h"

namespace SoundHelper {

// While the music option is on, plays its scene's tracks one after another, drawn at random. The music ends with it.
class MusicPlayer : public Component {
 public:
  ~MusicPlayer() override;

  void Update() override;

 private:
  bool hasPlayed_ = false;
};

}  // namespace SoundHelper
