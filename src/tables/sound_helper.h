// Sounds by resource path, each loaded once.
#pragma once

#include <string_view>

#include "tables/sounds.h"

struct AudioClip;

namespace SoundHelper {

// Plays an effect (Sound::kClick), or any path that begins with "audio/", unless the player switched effects off.
void PlayAudio(std::string_view id);

// A missing sound is logged once and gives null.
const AudioClip* GetAudio(std::string_view id);

}  // namespace SoundHelper
