#include "platform/ads.h"

#include "engine/ui/pointer.h"
#include "shell/control_manager.h"
#include "shell/online/adv.h"
#include "shell/shell_test.h"

namespace {

class FailingFirstService : public Ads::ShowService {
 public:
  bool IsReady(const std::string& placement) override { return placement == "rewardedVideo"; }
  void Show(const std::string&, std::function<void(Ads::ShowResult)> onResult) override {
    // Reports from within Show, so the result arrives before the caller of Play gets control back.
    onResult(Ads::ShowResult::failed);
  }
};

// Reports the end of a show only when told to, as a service may long after it was asked.
class LateFirstService : public Ads::ShowService {
 public:
  bool IsReady(const std::string&) override { return true; }
  void Show(const std::string&, std::function<void(Ads::ShowResult)> onResult) override { end = std::move(onResult); }

  std::function<void(Ads::ShowResult)> end;
};

// Always ready, unless told otherwise; counts what it is asked to do.
class CountingSecondService : public Ads::VideoService {
 public:
  void Load(const std::string&) override { ++loads; }
  bool IsReady(const std::string&) override { return ready; }
  void Play(const std::string&) override { ++plays; }

  bool ready = true;
  int loads = 0;
  int plays = 0;
};

class AdsTest : public ShellTest {
 public:
  AdsTest() { ADV::Init(); }

  void Play() {
    ADV::Play([this] { ++rewards; });
  }

  int rewards = 0;
};

TEST_F(AdsTest, TheCardRewardsOnlyWhenWatchedToItsEnd) {
  ASSERT_TRUE(ADV::IsReady());
  Play();
  StepSeconds(4.5f);
  // Hiding the card half a second before the 5 second mark forfeits the reward, and waiting on
  // does not bring it back.
  Tap("VideoCard/Hide");
  StepSeconds(2);
  EXPECT_EQ(rewards, 0);

  Play();
  StepSeconds(4.9f);
  EXPECT_EQ(rewards, 0);
  EXPECT_FALSE(ControlManager::controlable());
  // Even the corner of the screen is covered, so no tap gets through to the game while the card is
  // up.
  EXPECT_TRUE(Pointer::HitTest({1, 1}));
  StepSeconds(6);
  EXPECT_EQ(rewards, 1);
  EXPECT_TRUE(ControlManager::controlable());
}

TEST_F(AdsTest, TheFirstServiceIsPreferredAndRewardsEvenAFailedShow) {
  Ads::InstallFirst(std::make_shared<FailingFirstService>());
  Play();
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(TopDialog(), "");
}

TEST_F(AdsTest, TheSecondServiceIsKeptLoadingAndOnlyPlaysWhenTheFirstHasNothing) {
  const auto second = std::make_shared<CountingSecondService>();
  Ads::InstallSecond(second);
  second->ready = false;
  // Asking whether a video is ready also makes a service that is not ready load one.
  EXPECT_FALSE(ADV::IsReady());
  EXPECT_EQ(second->loads, 1);

  Ads::InstallFirst(std::make_shared<FailingFirstService>());
  EXPECT_TRUE(ADV::IsReady());
  // The second service is told to load even though the first could already show something, so that
  // it is there as a reserve.
  EXPECT_EQ(second->loads, 2);
  second->ready = true;
  EXPECT_TRUE(ADV::IsReady());
  EXPECT_EQ(second->loads, 2);
  Play();
  EXPECT_EQ(second->plays, 0);

  // A plain ShowService has nothing to show, so the choice falls to the second service.
  Ads::InstallFirst(std::make_shared<Ads::ShowService>());
  Play();
  EXPECT_EQ(second->plays, 1);
  // This one reward came from the failed show of the first service; the second has not reported an
  // end.
  EXPECT_EQ(rewards, 1);
}

// The reward belongs to the game the video was watched in: a restore or a delete that replaces it meanwhile drops it.
TEST_F(AdsTest, AVideoThatEndsAfterItsGameWasReplacedPaysNothing) {
  const auto service = std::make_shared<LateFirstService>();
  Ads::InstallFirst(service);
  Play();
  service->end(Ads::ShowResult::finished);
  EXPECT_EQ(rewards, 1);

  GameData::Save();
  for (const auto& replace : GameReplacements()) {
    Play();
    replace();
    // The callback kept from Play outlives the game it was made for, and calling it now must leave
    // the count at 1.
    service->end(Ads::ShowResult::finished);
    EXPECT_EQ(rewards, 1);
  }
  Ads::InstallFirst(std::make_shared<Ads::ShowService>());
}

TEST_F(AdsTest, WithNoVideoThePlayerIsTold) {
  // A plain VideoService never becomes ready, and with it installed the card does not step in.
  Ads::InstallSecond(std::make_shared<Ads::VideoService>());
  EXPECT_FALSE(ADV::IsReady());
  Play();
  EXPECT_EQ(TakeAlert(), "广告还没有准备好");
  EXPECT_EQ(rewards, 0);
}

}  // namespace
