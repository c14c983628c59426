/*
 * Compares the music option with what the audio output is doing on each update, and starts or
 * stops music when the two differ. A finished track leaves the output silent, so the next update
 * draws another, which may be the same one.
 */
#include "tables/music_player.h"

#include <string>
#include <utility>

#include "engine/scene.h"
#include "options/game_option.h"
#include "platform/audio.h"
#include "platform/random.h"
#include "tables/scene_names.h"
#include "tables/sound_helper.h"

namespace SoundHelper {
namespace {

constexpr float kVolume = 0.5f;
constexpr int kTracksPerScene = 3;
constexpr std::pair<const char*, const char*> kTracksByScene[] = {
    {SceneName::kTown, "audio/music/chengzhen"},
    {SceneName::kExpedition, "audio/music/zhandou"},
};

const AudioClip* DrawTrack() {
  for (const auto& [scene, tracks] : kTracksByScene) {
    if (Scene::ActiveName() == scene) return GetAudio(tracks + std::to_string(Random::Int(1, kTracksPerScene + 1)));
  }
  // Other scenes have no tracks; Update then plays nothing and asks again next time.
  return nullptr;
}

}  // namespace

MusicPlayer::~MusicPlayer() {
  // A player that never started a track leaves alone whatever is playing.
  if (hasPlayed_) Audio::Current().StopMusic();
}

void MusicPlayer::Update() {
  Audio::Output& output = Audio::Current();
  const bool wanted = GameOption::Current().music;
  if (wanted == output.IsMusicPlaying()) return;
  if (!wanted) {
    output.StopMusic();
  } else if (const AudioClip* track = DrawTrack()) {
    output.PlayMusic(*track, kVolume);
    hasPlayed_ = true;
  }
}

}  // namespace SoundHelper
