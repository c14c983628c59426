/*
 * Holds the current output, and one clip for each sound file that was found.
 */
#include "platform/audio.h"

#include <unordered_map>

#include "platform/files.h"
#include "platform/resources.h"

namespace Audio {
namespace {

std::shared_ptr<Output> current = std::make_shared<SilentOutput>();
std::unordered_map<std::string, AudioClip> clipsByFile;

}  // namespace

Output& Current() { return *current; }

void Install(std::shared_ptr<Output> output) { current = std::move(output); }

const AudioClip* LoadClip(const std::string& path) {
  const std::string file = Resources::Folder() + "/" + path + ".ogg";
  if (!Files::Exists(file)) return nullptr;
  // A repeated path gives the same clip, and its pointer stays good as others load, because an
  // unordered_map does not move its elements.
  return &clipsByFile.try_emplace(file, AudioClip{path, file}).first->second;
}

}  // namespace Audio
