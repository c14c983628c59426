/*
 * Plays real and broken sounds through the mixer on SDL's dummy driver, which needs no sound
 * hardware, or with no device at all. The driver is chosen through the environment, so each test
 * sets it before it makes its output. Tracks end in their own time, so the tests wait for that
 * with Eventually.
 */
#include "platform/mixer_output.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/eventually.h"
#include "support/log_capture.h"
#include "support/paths.h"
#include "support/temp_folder.h"

namespace {

const AudioClip& ShortClip() {
  static const AudioClip clip{"click", BuildDir() + "/assets/audio/sound/shubiaodianji.ogg"};
  return clip;
}

TEST(MixerOutput, ATrackAskedForBeforeTheDeviceIsOpenPlaysToItsEnd) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const auto output = Audio::NewMixerOutput();
  output->PlayMusic(ShortClip(), 1);
  EXPECT_TRUE(Eventually([&] { return !output->IsMusicPlaying(); }));
  for (int i = 0; i < 40; ++i) output->PlayEffect(ShortClip(), 1);

  // More than the decoded effects that are kept: those heard least lately are let go, even while others play.
  std::vector<AudioClip> clips;
  for (const auto& file : std::filesystem::directory_iterator(BuildDir() + "/assets/audio/sound")) {
    clips.push_back({file.path().stem(), file.path()});
  }
  ASSERT_GT(clips.size(), 40);
  // The second round asks again for effects that the first may have pushed out, so they have to be
  // decoded anew.
  for (int round = 0; round < 2; ++round) {
    for (const AudioClip& clip : clips) output->PlayEffect(clip, 0.5f);
  }
}

TEST(MixerOutput, ATrackThatCannotBeDecodedEndsAtOnceAndIsReportedOnce) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const TempFolder folder;
  folder.Write("broken.ogg", "not a sound at all");
  const AudioClip broken{"broken", folder.Path("broken.ogg")};
  const LogCapture log;
  const auto output = Audio::NewMixerOutput();
  output->PlayMusic(broken, 1);
  EXPECT_TRUE(Eventually([&] { return !output->IsMusicPlaying(); }));
  output->PlayMusic(broken, 1);
  // No waiting this time: the track is already known to be broken, so it never counts as playing,
  // and the log keeps its single line.
  EXPECT_FALSE(output->IsMusicPlaying());
  EXPECT_EQ(log.Count("Cannot play broken"), 1);
}

TEST(MixerOutput, NoDeviceMeansSilence) {
  setenv("SDL_AUDIODRIVER", "none", 1);
  const auto output = Audio::NewMixerOutput();
  output->PlayEffect(ShortClip(), 1);
  output->PlayMusic(ShortClip(), 1);
  // With no device nothing plays the track to its end, so it counts as playing until it is
  // stopped.
  EXPECT_TRUE(output->IsMusicPlaying());
  output->StopMusic();
  EXPECT_FALSE(output->IsMusicPlaying());
}

}  // namespace
