// The program: gives the game the desktop's window, sound, network and keyring, and runs it.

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
