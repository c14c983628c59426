// autoplay: plays a new game with a plain strategy up to a stage, and tells how it went, a line a stage.
//
//   autoplay --save-dir DIR [--seed N] [--to STAGE] [--trials N] [--special N] [--no-curses] [--assets DIR]
//            [--tutorial] [--verbose]
//
// Before each attempt at a stage not yet won, the player prepares as a careful player would (Player::Prepare): it
// waits for the inn to hire at the highest level that progress allows and for supplies of that level, and replays the
// newest cleared stage for fame, within bounds. With --trials N, each stage is tried N times when the party first sets
// out for it after that preparation (the first stage once the town can send a party), each time from the game as it
// stood then, and the wins are counted; then the campaign goes on from there. It fails when the campaign gets stuck.
// With --special N, once the campaign is done it enhances curse equipment at the altar and tries each special stage N
// times; with --no-curses its parties leave the curse equipment in the altar. A folder that holds a game already goes
// on from it. Below its last line, it prints each distinct warning and error that the game logged, with how often it
// came and the stage it first came at.

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "autoplay/log_report.h"
#include "autoplay/player.h"
#include "economy/game_data.h"
#include "economy/hiring.h"
#include "economy/storage.h"
#include "engine/scene.h"
#include "platform/clock.h"
#include "playtest/driver.h"
#include "playtest/protocol.h"
#include "tables/ids.h"
#include "tables/scene_names.h"
#include "town/game_main.h"

namespace {

constexpr const char* kUsage =
    "usage: autoplay --save-dir DIR [--seed N] [--to STAGE] [--trials N] [--special N] [--assets DIR] [--tutorial] "
    "[--no-curses] [--verbose]";

struct Settings {
  DriverOptions driver;
  int lastStage = 59;
  int trials = 1;
  int specialTrials = 0;
  bool tutorial = false;
  bool verbose = false;
  bool wearsCurses = true;
};

Settings ReadSettings(int count, char** arguments) {
  Settings settings;
  for (int i = 1; i < count; ++i) {
    const std::string name = arguments[i];
    if (name == "--tutorial") {
      settings.tutorial = true;
      continue;
    }
    if (name == "--verbose") {
      settings.verbose = true;
      continue;
    }
    if (name == "--no-curses") {
      settings.wearsCurses = false;
      continue;
    }
    if (i + 1 == count) throw Driver::Failure(kUsage);
    const std::string value = arguments[++i];
    const auto number = ParseWord<int>(value);
    if (name == "--save-dir") {
      settings.driver.saveDir = value;
    } else if (name == "--assets") {
      settings.driver.assets = value;
    } else if (name == "--seed" && number) {
      settings.driver.seed = static_cast<std::uint64_t>(*number);
    } else if (name == "--to" && number) {
      settings.lastStage = *number;
    } else if (name == "--special" && number && *number > 0) {
      settings.specialTrials = *number;
    } else if (name == "--trials" && number && *number > 0) {
      settings.trials = *number;
    } else {
      throw Driver::Failure(kUsage);
    }
  }
  if (settings.driver.saveDir.empty()) throw Driver::Failure(kUsage);
  return settings;
}

// A stored game goes on from the time it was saved at, so that its clock does not stand still until this run's
// catches up with it.
void ResumeClock(DriverOptions& driver) {
  std::ifstream file(std::filesystem::path(driver.saveDir) / "gamesave.save");
  if (!file) return;
  const auto save = nlohmann::json::parse(file, nullptr, false);
  if (!save.is_object() || !save.contains("time") || !save["time"].is_number()) return;
  driver.now = std::max(driver.now, Clock::Midnight(2019, 1, 1) + save["time"].get<double>() + 1);
}

struct Tally {
  int wins = 0;
  std::string reasons;
};

// Plays the stage from the game as it stands, again and again, and leaves the game as it stood.
Tally Try(Driver& game, Autoplay::Player& player, const Settings& settings, int stage) {
  namespace fs = std::filesystem;
  const fs::path saves = settings.driver.saveDir;
  const fs::path kept = saves.string() + ".kept";
  const auto copy = [](const fs::path& from, const fs::path& to) {
    fs::remove_all(to);
    fs::copy(from, to, fs::copy_options::recursive);
  };
  GameMain::main->Save();  // What the town's save button does.
  copy(saves, kept);
  const double played = player.ClockSeconds();
  Tally tally;
  for (int trial = 0; trial < settings.trials; ++trial) {
    const Autoplay::Outcome outcome = player.PlayStage(stage);
    if (outcome.won) ++tally.wins;
    if (!outcome.won && tally.reasons.find(outcome.reason) == std::string::npos)
      tally.reasons += " " + outcome.reason + ";";
    copy(kept, saves);
    game.Restart();
    player.Resume(played);
    player.RunTown();
  }
  fs::remove_all(kept);
  return tally;
}

double Days(double seconds);

bool Cleared(int specialStage) {
  const GameData& game = *GameData::main;
  return specialStage == StageId::kSpecial1   ? game.b10001
         : specialStage == StageId::kSpecial2 ? game.b10002
                                              : game.b10003;
}

// Curse equipment from the altar, then each special stage: tried from the game as it stands, then, until it is
// cleared, played once for keeps when a trial was won, so that its clear and its take stay. Between rounds, a few days
// of play with the daily salary taken each day, until a round begins with all three cleared.
void PlaySpecialStages(Driver& game, Autoplay::Player& player, const Settings& settings, Autoplay::LogReport& log) {
  constexpr int kRounds = 8;
  constexpr int kDaysBetweenRounds = 4;
  constexpr int kMostDaysOfSaving = 10;
  constexpr int kMostEnhanceLevel = 30;
  Settings trials = settings;
  trials.trials = settings.specialTrials;
  int forged = 0;  // Since the last round.
  // The altar comes before the buildings, which would take every coin.
  const auto playADay = [&](bool wait) {
    if (wait) player.Wait(86400);
    player.CollectSalary();
    forged += player.ForgeCurses(kMostEnhanceLevel);
    player.RunTown();
  };
  const int fee = GameHelper::GetFormTeamCost(StageId::kSpecial1, TeamType::kaihuang);
  playADay(false);
  for (int round = 0; round < kRounds; ++round) {
    // A round begins once the purse holds a fee.
    for (int day = 0; day < kMostDaysOfSaving && GameData::main->money < fee; ++day) playADay(true);
    int curses = 0;
    int levels = 0;
    int highest = 0;
    for (const auto& [id, piece] : GameData::dictCurseEquip) {
      ++curses;
      levels += piece->enhanceLevel;
      highest = std::max(highest, piece->enhanceLevel);
    }
    const bool allCleared = Cleared(StageId::kSpecial1) && Cleared(StageId::kSpecial2) && Cleared(StageId::kSpecial3);
    for (const int stage : {StageId::kSpecial1, StageId::kSpecial2, StageId::kSpecial3}) {
      log.stage = fmt::format("special {}", stage);
      const Tally tally = Try(game, player, trials, stage);
      log.Collect(game);
      std::cout << fmt::format(
                       "special {} day {:.2f}: {} curse items, {} enhancements (+{} now, highest +{}), {} money, {} "
                       "dust, {} blood, {} relics: won {}/{}{}\n",
                       stage, Days(player.ClockSeconds()), curses, levels, forged, highest, GameData::main->money,
                       GameHelper::GetResNum(Res::kCurseDust), GameHelper::GetResNum(Res::kCursedBlood),
                       GameHelper::GetResNum(Res::kCursedRelic), tally.wins, trials.trials,
                       tally.reasons.empty() ? "" : " lost:" + tally.reasons)
                << std::flush;
      if (tally.wins == 0 || Cleared(stage)) continue;
      const Autoplay::Outcome kept = player.PlayStage(stage);
      log.Collect(game);
      std::cout << fmt::format("special {} for keeps: {}\n", stage, kept.won ? "won" : "lost: " + kept.reason)
                << std::flush;
    }
    if (allCleared) return;
    forged = 0;
    for (int day = 0; day < kDaysBetweenRounds; ++day) playADay(true);
  }
}

double Days(double seconds) { return seconds / 86400; }

// The waits between failed attempts grow, up to a day of the clock.
double WaitAfter(int failures) { return std::min(86400.0, 1800.0 * (1 << std::min(failures, 6))); }

// Plays the campaign as the settings ask and gives the status to exit with.
int PlayCampaign(Driver& game, const Settings& settings, Autoplay::LogReport& log) {
  game.Start();
  Autoplay::Player player(game);
  player.wearsCurses = settings.wearsCurses;
  if (settings.verbose) player.note = [](const std::string& line) { std::cout << "  " << line << '\n'; };
  const auto started = std::chrono::steady_clock::now();
  // A new player reads what comes up; the rest of the run plays at the machine's pace.
  constexpr float kNewPlayerSecondsPerTap = 4;
  if (settings.tutorial) player.secondsPerTap = kNewPlayerSecondsPerTap;
  if (std::filesystem::exists(std::filesystem::path(settings.driver.saveDir) / "gamesave.save")) {
    player.Resume(0);
    player.firstExpedition = 0;
  } else {
    player.EnterTown(settings.tutorial);
  }

  constexpr int kMostFailuresInARow = 40;
  int failures = 0;
  int triedStage = -1;
  while (GameData::main->stageDone < settings.lastStage) {
    log.stage = fmt::format("stage {}", GameData::main->stageDone + 1);
    if (player.firstExpedition) player.secondsPerTap = 0;
    player.RunTown();
    const int stage = GameData::main->stageDone + 1;
    if (player.firstExpedition) {
      const std::string prepared = player.Prepare(stage);
      if (settings.verbose && !prepared.empty()) std::cout << fmt::format("stage {:2} {}\n", stage, prepared);
    }
    // The first stage is tried once the town can send a party at all.
    const bool canSetOut = player.firstExpedition || (stage == 0 && player.StageListOpens());
    if (settings.trials > 1 && stage != triedStage && canSetOut) {
      triedStage = stage;
      const Tally tally = Try(game, player, settings, stage);
      std::cout << fmt::format("stage {:2} trials {}/{}{}\n", stage, tally.wins, settings.trials,
                               tally.reasons.empty() ? "" : " lost:" + tally.reasons)
                << std::flush;
    }
    const Autoplay::Outcome outcome = player.PlayStage(stage);
    log.Collect(game);
    if (outcome.won || GameData::main->stageDone >= stage) {
      std::cout << fmt::format("stage {:2} won on day {:.2f}{}\n", stage, Days(player.ClockSeconds()),
                               failures ? fmt::format(" after {} losses", failures) : "")
                << std::flush;
      failures = 0;
      continue;
    }
    if (settings.verbose) std::cout << fmt::format("stage {:2} lost: {}\n", stage, outcome.reason) << std::flush;
    if (++failures > kMostFailuresInARow) {
      std::cout << fmt::format("stuck at stage {} on day {:.2f}: {}\n", stage, Days(player.ClockSeconds()),
                               outcome.reason);
      return EXIT_FAILURE;
    }
    // Without a party the town is still being built: a few minutes let the next building finish.
    player.Wait(outcome.reason.starts_with("no party") ? 120.0 * failures : WaitAfter(failures));
  }
  if (settings.specialTrials > 0) PlaySpecialStages(game, player, settings, log);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::cout << fmt::format(
      "cleared stage {} on day {:.2f}; first dungeon after {:.1f} minutes; {} taps, {} picked out of reach, {} "
      "faults; "
      "{:.0f} s of play\n",
      settings.lastStage, Days(player.ClockSeconds()), player.firstExpedition.value_or(0) / 60, player.taps,
      player.unreachable, player.faults, seconds);
  return EXIT_SUCCESS;
}

}  // namespace

int main(int count, char** arguments) {
  try {
    Settings settings = ReadSettings(count, arguments);
    ResumeClock(settings.driver);
    Driver game(settings.driver);
    Autoplay::LogReport log;
    int status = EXIT_FAILURE;
    // A campaign that cannot go on still shows what the game logged on the way.
    try {
      status = PlayCampaign(game, settings, log);
    } catch (const Driver::Failure& failure) {
      std::cout << std::flush;
      std::cerr << failure.what() << '\n';
    }
    log.Collect(game);
    for (const std::string& line : log.Lines()) std::cout << line << '\n';
    return status;
  } catch (const Driver::Failure& failure) {
    std::cerr << failure.what() << '\n';
    return EXIT_FAILURE;
  }
}
