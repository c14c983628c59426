// Rewarded videos: the one place that talks to the two ad services. It prefers the first.
#pragma once

#include <functional>

namespace ADV {

// Once per run.
void Init();

// Also asks the second service for a video when it has none.
bool IsReady();
void ForceReady();

// With no video ready, tells the player so. `reward` may run much later: wrap it in Weak when it captures `this`. It
// does not run once another game has been loaded or begun.
void Play(std::function<void()> reward);

}  // namespace ADV
