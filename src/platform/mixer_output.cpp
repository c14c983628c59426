#include "platform/mixer_output.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>

#include "platform/log.h"

namespace Audio {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 2048;
constexpr int kEffectsAtOnce = 16;

int MixerVolume(float volume) { return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME); }

void ReportUnplayable(const AudioClip& clip) { Log::Warning("Cannot play {}: {}", clip.path, Mix_GetError()); }

class MixerOutput : public Output {
 public:
  MixerOutput()
      : opener_([this] {
          OpenDevice();
          SDL_TLSCleanup();
        }) {}

  ~MixerOutput() override {
    opener_.join();
    if (!isOpen_) return;
    FreeMusic();
    for (const auto& [file, effect] : effects_) Mix_FreeChunk(effect);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void PlayEffect(const AudioClip& clip, float volume) override {
    const std::lock_guard lock(mutex_);
    if (!isOpen_) return;
    const auto [effect, isNew] = effects_.try_emplace(clip.file);
    if (isNew) effect->second = Mix_LoadWAV(clip.file.c_str());
    if (isNew && !effect->second) ReportUnplayable(clip);
    const int channel = Mix_GroupAvailable(-1);
    if (!effect->second || channel < 0) return;
    Mix_Volume(channel, MixerVolume(volume));
    Mix_PlayChannel(channel, effect->second, 0);
  }

  void PlayMusic(const AudioClip& clip, float volume) override {
    const std::lock_guard lock(mutex_);
    track_ = {clip, volume};
    if (isOpen_) StartTrack();
  }

  void StopMusic() override {
    const std::lock_guard lock(mutex_);
    track_.reset();
    FreeMusic();
  }

  // A track that cannot be heard counts as playing, so that nobody tries another in every frame.
  bool IsMusicPlaying() const override {
    const std::lock_guard lock(mutex_);
    return track_ && (!music_ || Mix_PlayingMusic());
  }

 private:
  struct Track {
    AudioClip clip;
    float volume;
  };

  void OpenDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) != 0) {
      return Log::Info("Playing without sound: {}", SDL_GetError());
    }
    Mix_AllocateChannels(kEffectsAtOnce);
    const std::lock_guard lock(mutex_);
    isOpen_ = true;
    if (track_) StartTrack();
  }

  void StartTrack() {
    FreeMusic();
    music_ = Mix_LoadMUS(track_->clip.file.c_str());
    if (!music_) return ReportUnplayable(track_->clip);
    Mix_VolumeMusic(MixerVolume(track_->volume));
    Mix_PlayMusic(music_, 1);
  }

  void FreeMusic() {
    if (music_) Mix_FreeMusic(music_);
    music_ = nullptr;
  }

  mutable std::mutex mutex_;
  bool isOpen_ = false;
  std::optional<Track> track_;
  Mix_Music* music_ = nullptr;
  std::unordered_map<std::string, Mix_Chunk*> effects_;
  std::thread opener_;  // Last: it starts when the rest is ready.
};

}  // namespace

std::shared_ptr<Output> NewMixerOutput() { return std::make_shared<MixerOutput>(); }

}  // namespace Audio
