// The desktop's keyring, through libsecret.
#pragma once

#include <memory>

#include "platform/keyring.h"

// Talks to the store on a thread of its own, so no call waits. Where no store answers, the password is held in memory
// for the run. Destroying it gives a write that is still under way a moment to finish.
std::shared_ptr<Keyring> NewDesktopKeyring();
