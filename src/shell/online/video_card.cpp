/*
 * Plays the part of an ad service with a timed dialog. The service turns the card's single
 * callback into the events a listener expects, and the card counts frame time until it closes
 * itself or is closed by hand.
 */
#include "shell/online/video_card.h"

#include <cmath>
#include <map>

#include "engine/frame_time.h"
#include "engine/ui/label.h"
#include "platform/ads.h"
#include "shell/widgets/active_slider_controler.h"

namespace {

class StandInService : public Ads::VideoService {
 public:
  void Load(const std::string& placement) override { Report(Ads::VideoEvent::loadSuccess, placement); }

  bool IsReady(const std::string&) override { return static_cast<bool>(VideoCard::main); }

  void Play(const std::string& placement) override {
    Report(Ads::VideoEvent::playStart, placement);
    VideoCard::main->Play([this, placement](bool watched) {
      // The end is reported before the close, because ADV pays on a close that follows an end.
      if (watched) Report(Ads::VideoEvent::playEnd, placement);
      Report(Ads::VideoEvent::close, placement, watched ? "watched" : "closed early");
    });
  }

  void Listen(Ads::VideoEvent event, Ads::VideoListener listener) override { listeners_[event] = std::move(listener); }

 private:
  void Report(Ads::VideoEvent event, const std::string& placement, const std::string& detail = "") {
    if (const Ads::VideoListener& listener = listeners_[event]) listener(placement, detail);
  }

  std::map<Ads::VideoEvent, Ads::VideoListener> listeners_;
};

}  // namespace

void VideoCard::Play(std::function<void(bool)> onClose) {
  onClose_ = std::move(onClose);
  elapsed_ = 0;
  Dialog::Show(false);
}

void VideoCard::Update() {
  Dialog::Update();
  elapsed_ += Time::Delta();
  goSlider->InitValue(elapsed_, 0, kSeconds);
  // Rounds up, so 4.3 seconds in it still reads 1, and it reaches 0 only at the end.
  goTextSeconds->SetText(std::to_string(std::lround(std::ceil(kSeconds - elapsed_))));
  if (elapsed_ >= kSeconds) Hide();
}

void VideoCard::Hide() {
  Dialog::Hide();
  // Emptied before the call, so a second Hide reports nothing, and a callback that plays again can
  // store its own.
  if (const auto onClose = std::exchange(onClose_, nullptr)) onClose(elapsed_ >= kSeconds);
}

void InstallStandInAds() { Ads::InstallSecond(std::make_shared<StandInService>()); }
