/*
 * Plays a rewarded video on whichever service is ready and pays its reward through one shared
 * slot, cb. The first service reports once, through the callback given to Show. The second reports
 * through listeners set up in Init, where the reward hangs on the order of two events: the end of
 * play, then the close.
 */
#include "shell/online/adv.h"

#include "economy/game_data.h"
#include "platform/ads.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "shell/dialogs/dialog_alert.h"

namespace ADV {
namespace {

constexpr const char* kFirstPlacement = "rewardedVideo";

// Holds one reward at a time: the next Play replaces it.
std::function<void()> cb;
bool playing = false;

const std::string& PlacementId() { return platform::Settings().adPlacementId; }

void Reward() {
  // A copy, since the reward may play another video.
  if (const std::function<void()> reward = cb) reward();
}

// Play sets the flag and the end of play clears it, so a close after the end pays, while a close
// on its own finds it still set and pays nothing.
void OnClose() {
  if (!playing) Reward();
}

void OnPlayEnd() { playing = false; }

struct Listener {
  Ads::VideoEvent event;
  const char* name;
  void (*action)() = nullptr;
};

// Just two of these events change state; the others have no action and are merely logged.
constexpr Listener kListeners[] = {
    {Ads::VideoEvent::loadSuccess, "load success"}, {Ads::VideoEvent::loadFailure, "load failure"},
    {Ads::VideoEvent::playStart, "play start"},     {Ads::VideoEvent::click, "click"},
    {Ads::VideoEvent::close, "close", OnClose},     {Ads::VideoEvent::playEnd, "video play end", OnPlayEnd},
    {Ads::VideoEvent::playFailure, "play failure"},
};

void ShowFirst() {
  if (!Ads::First().IsReady(kFirstPlacement)) return Log::Info("the first ad service failed");
  // Pays on any result, unlike the second service.
  Ads::First().Show(kFirstPlacement, [](Ads::ShowResult) { Reward(); });
}

}  // namespace

void Init() {
  const platform::BuildSettings& settings = platform::Settings();
  Ads::First().Initialize(settings.adGameId, false);
  Ads::Second().RequestPermissions();
  Ads::Second().Initialize(settings.adAppId, settings.adAppKey);
  ForceReady();
  for (const Listener& listener : kListeners) {
    Ads::Second().Listen(listener.event, [listener](const std::string& placement, const std::string& detail) {
      Log::Info("ad {}: {}{}{}", listener.name, placement, detail.empty() ? "" : ", ", detail);
      if (listener.action) listener.action();
    });
  }
}

bool IsReady() {
  if (!Ads::Second().IsReady(PlacementId())) ForceReady();
  return Ads::First().IsReady(kFirstPlacement) || Ads::Second().IsReady(PlacementId());
}

void ForceReady() { Ads::Second().Load(PlacementId()); }

void Play(std::function<void()> reward) {
  // Set before a service is asked, since one may report from inside its own Play call.
  playing = true;
  // A service may report long after it was asked. A reward that comes once a cloud restore or a delete has replaced
  // the game it was earned in is not paid into the new one.
  cb = [reward = std::move(reward), game = GameData::generation] {
    if (GameData::generation == game) {
      if (reward) reward();
    } else {
      Log::Info("a video ended after its game was replaced; its reward is not paid");
    }
  };
  if (Ads::First().IsReady(kFirstPlacement)) {
    ShowFirst();
  } else if (Ads::Second().IsReady(PlacementId())) {
    Ads::Second().Play(PlacementId());
  } else {
    DialogAlert::main->Show("广告还没有准备好");
  }
}

}  // namespace ADV
