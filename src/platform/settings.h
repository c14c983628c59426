// The settings fixed when the game is built (cmake/settings.cmake).
#pragma once

#include <cstdint>
#include <string>

namespace platform {

struct BuildSettings {
  std::string server;  // Empty: there is no server.
  std::string accessToken;
  std::string adGameId;
  std::string adAppId;
  std::string adAppKey;
  std::string adPlacementId;
  std::int64_t startMoney = 0;
  int startTickets = 0;
};

// Tools and tests may change the values before the game starts.
BuildSettings& Settings();

}  // namespace platform
