// Getting ready for a new stage: the inn's level and the town's fame, before the party sets out.

#include <fmt/core.h>

#include <algorithm>

#include "autoplay/player.h"
#include "economy/buildings.h"
#include "economy/game_data.h"
#include "economy/hiring.h"
#include "economy/storage.h"
#include "tables/ids.h"
#include "town/team/dialog_form_team.h"

namespace Autoplay {
namespace {

// Fame above this share of its cap draws candidates of the top level and the better classes.
constexpr float kFameWanted = 0.6f;
// Bounds, so that a town that cannot get there still goes on: replays of the last cleared stage, and days of waiting.
constexpr int kMostReplays = 30;
constexpr double kMostWaitDays = 16;
constexpr double kWaitStep = 3600;

// Whether the inn hires at the highest level that progress allows, or cannot yet: an upgrade runs or waits for money.
bool InnAtItsBest() {
  const auto inn = GameData::GetBuildingData(Building::kInn);
  if (!inn) return true;
  if (inn->IsUpgrading()) return false;
  return inn->level >= GameHelper::GetBuildingMaxLevel(Building::kInn) ||
         GameHelper::GetBuildingUpgradeNeedStage(Building::kInn, inn->level) > GameData::main->stageDone;
}

bool FamousEnough() { return GameData::main->fame >= kFameWanted * GameHelper::GetFameMax(); }

// The inn's next upgrade goes before a replay's fee.
bool CanPayReplay(int stageId) {
  std::int64_t needed = GameHelper::GetFormTeamCost(stageId, TeamType::biandang);
  const auto inn = GameData::GetBuildingData(Building::kInn);
  if (inn && !InnAtItsBest() && !inn->IsUpgrading()) {
    needed += GameHelper::GetBuildingUpgradeCost(Building::kInn, inn->level);
  }
  return GameData::main->money >= needed + GameHelper::GetFormTeamCost(stageId + 1, TeamType::kaihuang);
}

}  // namespace

std::string Player::Prepare(int stageId) {
  const int cleared = GameData::main->stageDone;
  if (stageId != cleared + 1 || stageId > StageId::kLastMain) return "";
  const double start = ClockSeconds();
  int replays = 0;
  int replayWins = 0;
  while (ClockSeconds() - start < kMostWaitDays * 86400) {
    RunTown();
    const bool innReady = InnAtItsBest();
    const bool fameReady = FamousEnough() || replays >= kMostReplays || cleared < 0;
    if (innReady && fameReady) break;
    if (!fameReady && CanPayReplay(cleared)) {
      ++replays;
      const Outcome outcome = PlayStage(cleared);
      if (outcome.won) {
        ++replayWins;
      } else {
        Say("replay lost: " + outcome.reason);
      }
      continue;
    }
    SpeedUpInn();
    CloseDialogs();
    if (const auto inn = GameData::GetBuildingData(Building::kInn);
        inn && inn->IsUpgrading() && inn->GetLeftTime() < 1) {
      continue;  // Done: the next round of the town opens it.
    }
    Wait(kWaitStep);
  }
  return fmt::format("prepared {:.2f} days, {}/{} replays won, fame {:.0f}/{:.0f}, inn {}",
                     (ClockSeconds() - start) / 86400, replayWins, replays, GameData::main->fame,
                     GameHelper::GetFameMax(), GameHelper::GetBuildingLevel(Building::kInn));
}

}  // namespace Autoplay
