// The desktop's keyring, through libsecret.
#pragma once

#include <memory>
#include <string>

#include "platform/keyring.h"

// Talks to the store on a thread of its own, so no call waits; that thread loads the library when it is first needed.
// Where no store answers, or the library cannot be loaded, the password is held in memory for the run. Destroying it
// gives a write that is still under way a moment to finish.
std::shared_ptr<Keyring> NewDesktopKeyring(std::string library = "libsecret-1.so.0");
