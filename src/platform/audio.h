// Music and effect sounds. Without an output everything here is silent and nothing fails.
#pragma once

#include <memory>
#include <string>

// A sound. It is decoded when first played and lives for the whole run.
struct AudioClip {
  std::string path;
  std::string file;
};

namespace Audio {

class Output {
 public:
  virtual ~Output() = default;
  virtual void PlayEffect(const AudioClip& clip, float volume) = 0;
  virtual void PlayMusic(const AudioClip& clip, float volume) = 0;
  virtual void StopMusic() = 0;
  virtual bool IsMusicPlaying() const = 0;
};

// Plays nothing; a track that was started goes on until it is stopped.
class SilentOutput : public Output {
 public:
  void PlayEffect(const AudioClip&, float) override {}
  void PlayMusic(const AudioClip&, float) override { playing_ = true; }
  void StopMusic() override { playing_ = false; }
  bool IsMusicPlaying() const override { return playing_; }

 private:
  bool playing_ = false;
};

// A SilentOutput until another is installed.
Output& Current();
void Install(std::shared_ptr<Output> output);

// The sound at the resource path + ".ogg", or null.
const AudioClip* LoadClip(const std::string& path);

}  // namespace Audio
