// The program: gives the game the desktop's window, sound, network and keyring, and runs it.

#include <malloc.h>

#include <cstdio>
#include <cstdlib>

#include "app/game.h"
#include "app/main_loop.h"
#include "engine/engine.h"
#include "platform/curl_client.h"
#include "platform/desktop_keyring.h"
#include "platform/game_window.h"
#include "platform/mixer_output.h"
#include "tables/scene_names.h"

namespace {

// Pictures are decoded and let go in blocks of a megabyte or more. Left to itself, the allocator keeps each such block
// for later, so the game would hold the largest screen it ever showed; blocks given back at once keep it near what
// the present screen needs.
void GiveBackLargeBlocks() {
  constexpr int kLargeBlock = 128 * 1024;
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
  mallopt(M_TRIM_THRESHOLD, kLargeBlock);
}

int Refuse(const std::string& reason) {
  std::fprintf(stderr, "%s cannot start. %s\n", Game::kTitle, reason.c_str());
  return EXIT_FAILURE;
}

// They are let go before main returns: their threads must end while the log and the window system still stand.
struct DesktopServices {
  DesktopServices() {
    Audio::Install(Audio::NewMixerOutput());
    Http::Install(Http::NewCurlClient());
    Keyring::Install(NewDesktopKeyring());
  }

  ~DesktopServices() {
    Audio::Install(std::make_shared<Audio::SilentOutput>());
    Keyring::Install(std::make_shared<MemoryKeyring>());
  }
};

}  // namespace

int main() {
  GiveBackLargeBlocks();
  if (const std::optional<std::string> fault = Game::InstallationFault()) return Refuse(*fault);
  std::string error;
  const std::unique_ptr<GameWindow> window = GameWindow::Open(Game::kTitle, error);
  if (!window) return Refuse("It needs a desktop to open its window on: " + error + ".");

  const DesktopServices services;
  Game::RegisterScenes();
  Engine engine(SceneName::kOpening);
  RunMainLoop(engine, *window);
  Game::Quit();
}
