#include "platform/mixer_output.h"

#include <gtest/gtest.h>

#include "support/eventually.h"
#include "support/paths.h"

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
}

TEST(MixerOutput, NoDeviceMeansSilence) {
  setenv("SDL_AUDIODRIVER", "none", 1);
  const auto output = Audio::NewMixerOutput();
  output->PlayEffect(ShortClip(), 1);
  output->PlayMusic(ShortClip(), 1);
  EXPECT_TRUE(output->IsMusicPlaying());
  output->StopMusic();
  EXPECT_FALSE(output->IsMusicPlaying());
}

}  // namespace
