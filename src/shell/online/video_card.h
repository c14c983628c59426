// The game shows no real ads: its "video" is a full-screen card that runs for five seconds.
#pragma once

#include <functional>

#include "shell/dialog.h"

class ActiveSliderControler;
class Label;

class VideoCard : public DialogOf<VideoCard> {
 public:
  static constexpr float kSeconds = 5;

  // `onClose` learns whether the card ran to its end, where it closes by itself.
  void Play(std::function<void(bool watched)> onClose);

  void Build() override;
  void Update() override;
  void Hide() override;

 private:
  Handle<Label> goTextSeconds;
  Handle<ActiveSliderControler> goSlider;
  std::function<void(bool)> onClose_;
  float elapsed_ = 0;
};

// Makes the card the second ad service, the one that rewards only a video watched to its end.
void InstallStandInAds();
