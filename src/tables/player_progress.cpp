/*
 * Holds the one progress object that the tables consult, with a new game standing in until one is
 * installed.
 */
#include "tables/player_progress.h"

#include <utility>

#include "options/json.h"

namespace {

std::shared_ptr<const PlayerProgress> installed;

}  // namespace

void CurseEquip::Members(Json::Archive& member) {
  member("id", id);
  member("enhanceLevel", enhanceLevel);
  member("listWords", listWords);
}

const PlayerProgress& PlayerProgress::Current() {
  static const PlayerProgress kNewGame;
  return installed ? *installed : kNewGame;
}

// Installing null brings the new game back.
void PlayerProgress::Install(std::shared_ptr<const PlayerProgress> progress) { installed = std::move(progress); }
