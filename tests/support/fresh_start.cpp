// The tests' main. Every test of a program starts where a test in a process of its own would, whatever ran before it
// and in what order.
//
// Before each test the platform's singletons are put back as a new process has them (the clock, the data and resource
// folders, the log listener, the sound output, the keyring and the ad services) and the build settings as they were
// built, and the game's draws are seeded from the run's seed and the test's name, so that a shuffled run is met again
// with the same --gtest_random_seed. After each test the environment variables are put back as the program found them.
// What the layers above keep (the options, the tables, the game, the expedition) their fixtures put back:
// support/fresh_options.h and the headers beside it.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/ads.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/fonts.h"
#include "platform/keyring.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/resources.h"
#include "platform/settings.h"

namespace {

using Environment = std::map<std::string, std::string>;

Environment CurrentEnvironment() {
  Environment variables;
  for (char** entry = environ; *entry; ++entry) {
    const std::string_view text = *entry;
    const std::size_t equals = text.find('=');
    if (equals != std::string_view::npos) variables.emplace(text.substr(0, equals), text.substr(equals + 1));
  }
  return variables;
}

void PutBack(const Environment& wanted) {
  for (const auto& [name, value] : CurrentEnvironment()) {
    if (!wanted.contains(name)) unsetenv(name.c_str());
  }
  for (const auto& [name, value] : wanted) setenv(name.c_str(), value.c_str(), 1);
}

class Resetter : public testing::EmptyTestEventListener {
 public:
  void OnTestStart(const testing::TestInfo& test) override {
    const std::string name = std::string(test.test_suite_name()) + "." + test.name();
    const std::uint64_t seed = std::hash<std::string>{}(name) ^ testing::UnitTest::GetInstance()->random_seed();
    Random::Seed(seed);
    Clock::SetSource({});
    Files::SetDataFolder("");
    Resources::SetFolder("");
    Log::SetListener({});
    Fonts::UseTraditionalForms(false);
    Audio::Install(std::make_shared<Audio::SilentOutput>());
    Keyring::Install(std::make_shared<MemoryKeyring>());
    Ads::InstallFirst(std::make_shared<Ads::ShowService>());
    Ads::InstallSecond(std::make_shared<Ads::VideoService>());
    platform::Settings() = settings_;
  }

  void OnTestEnd(const testing::TestInfo&) override { PutBack(environment_); }

  // Beside the list of failed tests at the end of a long output: how to run them in the same order again.
  void OnTestIterationEnd(const testing::UnitTest& run, int) override {
    if (run.Failed() && GTEST_FLAG_GET(shuffle)) {
      std::printf("The tests ran in the order of --gtest_shuffle --gtest_random_seed=%d\n", run.random_seed());
    }
  }

 private:
  const platform::BuildSettings settings_ = platform::Settings();
  const Environment environment_ = CurrentEnvironment();
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new Resetter);
  return RUN_ALL_TESTS();
}
