// HTTP for a game that runs faster than real time.
#pragma once

#include <memory>

#include "platform/http.h"

// Each poll waits up to `frameSeconds` for the answer, so a server has as many frames as it would have in play.
std::shared_ptr<Http::Client> NewPacedClient(float frameSeconds);
