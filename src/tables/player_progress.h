// What the tables need to know of the game in play.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Json {
class Archive;
}

// A curse item that the player has unlocked.
struct CurseEquip {
  std::string id;
  int enhanceLevel = 0;
  std::vector<std::string> listWords;

  void Members(Json::Archive& member);
};

// The game state implements this. The base class answers as a new game does.
class PlayerProgress {
 public:
  virtual ~PlayerProgress() = default;

  virtual int StageDone() const { return -1; }

  // Null when the player has not unlocked the item.
  virtual const CurseEquip* FindCurseEquip(std::string_view /*id*/) const { return nullptr; }

  static const PlayerProgress& Current();
  static void Install(std::shared_ptr<const PlayerProgress> progress);
};
