#include "platform/mixer_output.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <unordered_set>

#include "platform/log.h"
#include "platform/shared_library.h"

namespace Audio {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 2048;
constexpr int kEffectsAtOnce = 16;
// Effects are held decoded, as the mixer plays them; those heard least lately go past this many bytes.
constexpr std::size_t kEffectBytes = 2 << 20;

// SDL_mixer brings the decoders of every format it knows, a synthesiser among them. It is loaded once a device has
// opened, so a machine without sound never loads it, and no start waits for it.
struct Mixer {
  SharedLibrary library{"libSDL2_mixer-2.0.so.0"};
  decltype(&Mix_OpenAudio) openAudio = library.Find<decltype(Mix_OpenAudio)>("Mix_OpenAudio");
  decltype(&Mix_CloseAudio) closeAudio = library.Find<decltype(Mix_CloseAudio)>("Mix_CloseAudio");
  decltype(&Mix_Quit) quit = library.Find<decltype(Mix_Quit)>("Mix_Quit");
  decltype(&Mix_AllocateChannels) allocateChannels =
      library.Find<decltype(Mix_AllocateChannels)>("Mix_AllocateChannels");
  decltype(&Mix_LoadWAV) loadWav = library.Find<decltype(Mix_LoadWAV)>("Mix_LoadWAV");
  decltype(&Mix_FreeChunk) freeChunk = library.Find<decltype(Mix_FreeChunk)>("Mix_FreeChunk");
  decltype(&Mix_GroupAvailable) groupAvailable = library.Find<decltype(Mix_GroupAvailable)>("Mix_GroupAvailable");
  decltype(&Mix_Volume) volume = library.Find<decltype(Mix_Volume)>("Mix_Volume");
  decltype(&Mix_PlayChannel) playChannel = library.Find<decltype(Mix_PlayChannel)>("Mix_PlayChannel");
  decltype(&Mix_Playing) playing = library.Find<decltype(Mix_Playing)>("Mix_Playing");
  decltype(&Mix_GetChunk) getChunk = library.Find<decltype(Mix_GetChunk)>("Mix_GetChunk");
  decltype(&Mix_LoadMUS) loadMusic = library.Find<decltype(Mix_LoadMUS)>("Mix_LoadMUS");
  decltype(&Mix_FreeMusic) freeMusic = library.Find<decltype(Mix_FreeMusic)>("Mix_FreeMusic");
  decltype(&Mix_VolumeMusic) volumeMusic = library.Find<decltype(Mix_VolumeMusic)>("Mix_VolumeMusic");
  decltype(&Mix_PlayMusic) playMusic = library.Find<decltype(Mix_PlayMusic)>("Mix_PlayMusic");
  decltype(&Mix_PlayingMusic) playingMusic = library.Find<decltype(Mix_PlayingMusic)>("Mix_PlayingMusic");
};

int MixerVolume(float volume) { return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME); }

void ReportUnplayable(const AudioClip& clip) { Log::Warning("Cannot play {}: {}", clip.path, Mix_GetError()); }

// The ALSA library writes each step of a failed device search to standard error, which reads like a fault on a
// machine without sound; SDL's own error, logged once, says what matters. SDL has the library loaded already, so its
// hook is looked up rather than linked.
void AlsaSaysNothing(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, ...) {}

void QuietenAlsa() {
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  using SetHandler = int (*)(Handler);
  void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD);
  if (!alsa) return;
  if (const auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(&AlsaSaysNothing);
  dlclose(alsa);
}

// Whether a device can be had at all, before the mixer is loaded to play on it.
bool HasDevice() {
  QuietenAlsa();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  SDL_AudioSpec wanted{
      .freq = kSampleRate, .format = MIX_DEFAULT_FORMAT, .channels = kStereo, .samples = kBufferSamples};
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (device == 0) return false;
  SDL_CloseAudioDevice(device);
  return true;
}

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
    for (const auto& [file, effect] : effects_) mixer_->freeChunk(effect.chunk);
    mixer_->closeAudio();
    mixer_->quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void PlayEffect(const AudioClip& clip, float volume) override {
    const std::lock_guard lock(mutex_);
    if (!isOpen_) return;
    const auto [effect, isNew] = effects_.try_emplace(clip.file);
    if (isNew) Decode(clip, effect->second);
    effect->second.lastPlay = ++plays_;
    const int channel = mixer_->groupAvailable(-1);
    if (!effect->second.chunk || channel < 0) return;
    mixer_->volume(channel, MixerVolume(volume));
    mixer_->playChannel(channel, effect->second.chunk, 0);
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

  // Without a device a track counts as playing, silently; until the device opens, it waits. A track that cannot be
  // decoded has ended at once, so that another is drawn.
  bool IsMusicPlaying() const override {
    const std::lock_guard lock(mutex_);
    return track_ && (!isOpen_ || (music_ && mixer_->playingMusic()));
  }

 private:
  struct Track {
    AudioClip clip;
    float volume;
  };

  struct Effect {
    Mix_Chunk* chunk = nullptr;  // Null when the file cannot be played.
    std::uint64_t lastPlay = 0;
  };

  void OpenDevice() {
    if (!HasDevice()) return Log::Info("Playing without sound: {}", SDL_GetError());
    static const Mixer mixer;
    if (!mixer.library.Error().empty()) return Log::Info("Playing without sound: {}", mixer.library.Error());
    if (mixer.openAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) != 0) {
      return Log::Info("Playing without sound: {}", SDL_GetError());
    }
    mixer.allocateChannels(kEffectsAtOnce);
    const std::lock_guard lock(mutex_);
    mixer_ = &mixer;
    isOpen_ = true;
    if (track_) StartTrack();
  }

  void Decode(const AudioClip& clip, Effect& effect) {
    effect.chunk = mixer_->loadWav(clip.file.c_str());
    if (!effect.chunk) return ReportUnplayable(clip);
    effectBytes_ += effect.chunk->alen;
    while (effectBytes_ > kEffectBytes && ForgetLeastHeard(effect)) {
    }
  }

  // Frees the decoded sound heard longest ago that is not playing now, other than `kept`; false when there is none.
  bool ForgetLeastHeard(const Effect& kept) {
    auto oldest = effects_.end();
    for (auto entry = effects_.begin(); entry != effects_.end(); ++entry) {
      const Effect& effect = entry->second;
      if (!effect.chunk || &effect == &kept || IsPlaying(effect.chunk)) continue;
      if (oldest == effects_.end() || effect.lastPlay < oldest->second.lastPlay) oldest = entry;
    }
    if (oldest == effects_.end()) return false;
    effectBytes_ -= oldest->second.chunk->alen;
    mixer_->freeChunk(oldest->second.chunk);
    effects_.erase(oldest);
    return true;
  }

  bool IsPlaying(Mix_Chunk* chunk) const {
    for (int channel = 0; channel < kEffectsAtOnce; ++channel) {
      if (mixer_->playing(channel) && mixer_->getChunk(channel) == chunk) return true;
    }
    return false;
  }

  void StartTrack() {
    FreeMusic();
    // A file that failed is not read again, nor reported again, when it is drawn again.
    if (undecodable_.contains(track_->clip.file)) return;
    music_ = mixer_->loadMusic(track_->clip.file.c_str());
    if (!music_) {
      undecodable_.insert(track_->clip.file);
      return ReportUnplayable(track_->clip);
    }
    mixer_->volumeMusic(MixerVolume(track_->volume));
    mixer_->playMusic(music_, 1);
  }

  void FreeMusic() {
    if (music_) mixer_->freeMusic(music_);
    music_ = nullptr;
  }

  mutable std::mutex mutex_;
  const Mixer* mixer_ = nullptr;  // Once the device is open.
  bool isOpen_ = false;
  std::optional<Track> track_;
  Mix_Music* music_ = nullptr;
  std::unordered_set<std::string> undecodable_;  // Music files.
  std::unordered_map<std::string, Effect> effects_;
  std::size_t effectBytes_ = 0;
  std::uint64_t plays_ = 0;
  std::thread opener_;  // Last: it starts when the rest is ready.
};

}  // namespace

std::shared_ptr<Output> NewMixerOutput() { return std::make_shared<MixerOutput>(); }

}  // namespace Audio
