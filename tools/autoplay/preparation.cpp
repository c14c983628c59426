// Getting ready for a new stage: the inn's level, the town's fame and the party's supplies, before it sets out.

#include <fmt/core.h>

#include <algorithm>

#include "autoplay/player.h"
#include "autoplay/supplies.h"
#include "economy/buildings.h"
#include "economy/game_data.h"
#include "economy/hiring.h"
#include "economy/storage.h"
#include "tables/equipment_helper.h"
#include "tables/ids.h"
#include "tables/util.h"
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

// Whether storage holds, of each kind of supply that the party packs and the town makes for the heroes' level, enough
// for a party.
bool SuppliesStocked() {
  constexpr int kOutgrownAfterLevels = 15;  // As the slot's picker offers them.
  constexpr int kWanted = 2;
  const int heroLevel = GameHelper::GetHeroLevelMax(GameHelper::GetBuildingLevel(Building::kInn));
  const auto suits = [heroLevel](const std::string& id) {
    const auto item = EquipmentHelper::GetEquipmentData(id);
    return item && item->batch && item->levelNeed <= heroLevel && item->levelNeed >= heroLevel - kOutgrownAfterLevels;
  };
  for (const Supply kind : kPacked) {
    const bool made = std::ranges::any_of(GameData::main->listEquipmentInvented,
                                          [&](const std::string& id) { return SupplyOf(id) == kind && suits(id); });
    int stored = 0;
    for (const auto& [id, count] : GameData::dictEquipment) {
      if (SupplyOf(id) == kind && suits(std::string(Util::BaseId(id)))) stored += count;
    }
    if (made && stored < kWanted) return false;
  }
  return true;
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
    if (innReady && fameReady && SuppliesStocked()) break;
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
