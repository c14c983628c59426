/*
 * Plays effects through a cache of clips keyed by full resource path, which the music shares.
 */
#include "tables/sound_helper.h"

#include "options/game_option.h"
#include "platform/audio.h"
#include "platform/log.h"
#include "tables/dict.h"

namespace SoundHelper {
namespace {

Dict<const AudioClip*> dictData;

}  // namespace

void PlayAudio(std::string_view id) {
  if (!GameOption::Current().audio) return;
  // "ding" becomes "audio/sound/ding"; "audio/music/chengzhen1" stays as it is.
  const std::string path = std::string(id.starts_with("audio/") ? "" : "audio/sound/").append(id);
  if (const AudioClip* clip = GetAudio(path)) Audio::Current().PlayEffect(*clip, 1);
}

const AudioClip* GetAudio(std::string_view id) {
  // A failed load is stored as null and found here too, so it is not tried again.
  if (const auto known = dictData.find(id); known != dictData.end()) return known->second;
  const std::string path(id);
  const AudioClip* clip = Audio::LoadClip(path);
  if (!clip) Log::Error("load audio clip failed, id:{}", id);
  return dictData[path] = clip;
}

}  // namespace SoundHelper
