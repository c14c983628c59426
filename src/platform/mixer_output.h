// Sound through SDL_mixer.
#pragma once

#include <memory>

#include "platform/audio.h"

namespace Audio {

// Returns at once and opens the device in the background. With no device the output is silent.
std::shared_ptr<Output> NewMixerOutput();

}  // namespace Audio
