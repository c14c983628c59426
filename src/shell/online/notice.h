// The server's notice to its players.
#pragma once

#include "engine/sequence.h"

// Fetches the notice and shows it in the scene's notice dialog. Every failure is silent.
Sequence FetchNotice();
