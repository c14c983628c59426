// soak: runs the game far longer and wilder than the tests do, and reports what goes wrong.
//
//   soak play  [--from new|late|expedition|all] [--frames N] [--seed N] [--jobs N]
//   soak saves [--count N] [--seed N] [--jobs N] [--first N] [--keep DIR]
//   soak kills [--count N] [--seed N] [--jobs N]
//   soak play-kills [--from new|late|expedition|all] [--count N] [--frames N] [--seed N] [--jobs N]
//
// `play` sends seeded random touches, drags, typing and clock jumps for N frames from each start point; `saves`
// damages the saves of the start points in N ways and opens every panel on each; `kills` kills a game with SIGKILL
// while it saves, N times, and starts it again. `play-kills` kills a game in random play N times from each start
// point, each time at a random one of its first N frames of play (3000 unless given), or at the first change of goods,
// scene or dialog after it, or at the first ending, team forming with items lent or gain dialog after it, and starts
// it again: every file that the game wrote as it played, and the file that the
// kill left, must hold the goods that the game held at one of the frames since its file last held them, the next start
// must take up the file and its expedition, and one killed at an ending must not resume the floor from before it. Its
// clock moves by the jumps alone, so that nothing is earned between two frames but by a step. Each prints what it
// measured and each fault once, with how to meet it again, and exits 1 if it found any. Slices run in child processes,
// N at a time.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <sstream>

#include <fmt/ranges.h>

#include "economy/game_data.h"
#include "platform/files.h"
#include "playtest/driver.h"
#include "playtest/protocol.h"

#include "soak/damaged_saves.h"
#include "soak/folders.h"
#include "soak/jobs.h"
#include "soak/play_kills.h"
#include "soak/random_play.h"
#include "soak/save_kills.h"

#include "soak/starts.h"

namespace {

constexpr const char* kUsage =
    "usage: soak play  [--from new|late|expedition|all] [--frames N] [--seed N] [--jobs N]\n"
    "       soak saves [--count N] [--seed N] [--jobs N] [--first N] [--keep DIR]\n"
    "       soak kills [--count N] [--seed N] [--jobs N]\n"
    "       soak play-kills [--from new|late|expedition|all] [--count N] [--frames N] [--seed N] [--jobs N]";

struct Options {
  std::string from = "all";
  std::int64_t frames = -1;  // Each mode has its own default.
  std::int64_t count = 100;
  std::int64_t first = 0;  // Of the variants or kills, for a slice.
  std::uint64_t seed = 1;
  int jobs = 1;
  std::string report;                // A slice writes its findings there.
  std::string startFiles;            // Given to a slice, so that it need not play to its start point itself.
  std::string saveDir;               // Of the game that `kills` kills.
  std::string keep;                  // Where `saves` keeps its damaged files.
  double now = DriverOptions().now;  // The wall clock of the game that `play-kills` kills,
  std::string at = "frame";          // and where it stops after its frames.

  std::int64_t FramesOr(std::int64_t otherwise) const { return frames < 0 ? otherwise : frames; }
};

constexpr std::int64_t kSliceFrames = 20'000;

struct Usage : std::runtime_error {
  Usage() : std::runtime_error(kUsage) {}
};

template <class Number>
Number NumberOf(const std::string& word) {
  const std::optional<Number> number = ParseWord<Number>(word);
  if (!number) throw Usage();
  return *number;
}

Options Read(int count, char** arguments) {
  Options options;
  const std::map<std::string, std::function<void(const std::string&)>> setters = {
      {"--from", [&](const std::string& value) { options.from = value; }},
      {"--frames", [&](const std::string& value) { options.frames = NumberOf<std::int64_t>(value); }},
      {"--count", [&](const std::string& value) { options.count = NumberOf<std::int64_t>(value); }},
      {"--first", [&](const std::string& value) { options.first = NumberOf<std::int64_t>(value); }},
      {"--seed", [&](const std::string& value) { options.seed = NumberOf<std::uint64_t>(value); }},
      {"--jobs", [&](const std::string& value) { options.jobs = std::max(1, NumberOf<int>(value)); }},
      {"--report", [&](const std::string& value) { options.report = value; }},
      {"--start-files", [&](const std::string& value) { options.startFiles = value; }},
      {"--save-dir", [&](const std::string& value) { options.saveDir = value; }},
      {"--keep", [&](const std::string& value) { options.keep = value; }},
      {"--now", [&](const std::string& value) { options.now = NumberOf<double>(value); }},
      {"--at", [&](const std::string& value) { options.at = value; }},
  };
  for (int i = 2; i < count; i += 2) {
    const auto setter = setters.find(arguments[i]);
    if (setter == setters.end() || i + 1 == count) throw Usage();
    setter->second(arguments[i + 1]);
  }
  return options;
}

// Writes what a slice found where its parent reads it, or prints it.
int Finish(const Options& options, const std::string& measured, const Findings& findings) {
  if (!options.report.empty()) {
    WriteFile(options.report, measured + "\n" + findings.Serialise());
  } else {
    std::printf("%s\n", measured.c_str());
    findings.Print();
  }
  return findings.Empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

// A slice that died is a fault of its own, with the sanitizer's words. It left no report: a sanitizer exits with
// the same status as a slice that found faults.
void NoteDeath(const JobOutcome& outcome, const std::string& slice, Findings& findings) {
  if (!outcome.report.empty() && (outcome.Succeeded() || WEXITSTATUS(outcome.status) == EXIT_FAILURE)) return;
  std::string summary = outcome.Describe();
  for (const char* marker : {"SUMMARY: ", "soak: ", "runtime error: "}) {
    if (const std::size_t at = outcome.errors.find(marker); at != std::string::npos) {
      summary += ": " + outcome.errors.substr(at, outcome.errors.find('\n', at) - at);
      break;
    }
  }
  findings.Add("crash", summary, slice);
  std::fprintf(stderr, "--- %s (%s)\n%s\n", slice.c_str(), outcome.Describe().c_str(), outcome.errors.c_str());
}

// A slice's report is its figures on the first line and its faults after it.
void TakeFindings(const JobOutcome& outcome, const std::string& slice, Findings& findings) {
  NoteDeath(outcome, slice, findings);
  Findings reported;
  reported.Parse(outcome.report.substr(std::min(outcome.report.size(), outcome.report.find('\n') + 1)));
  findings.Merge(reported);
}

// The child commands that share out a run of numbered cases, each with the command line that meets it again.
struct Slices {
  std::vector<std::vector<std::string>> commands;
  std::vector<std::string> names;
};

Slices ShareOut(const std::string& mode, const Options& options, std::int64_t each, const std::string& startFiles) {
  Slices slices;
  for (std::int64_t first = options.first; first < options.first + options.count; first += each) {
    const std::int64_t count = std::min(each, options.first + options.count - first);
    slices.commands.push_back({mode, "--seed", std::to_string(options.seed), "--first", std::to_string(first),
                               "--count", std::to_string(count), "--start-files", startFiles});
    slices.names.push_back(fmt::format("soak {} --seed {} --first {} --count {}", mode, options.seed, first, count));
  }
  return slices;
}

std::vector<StartPoint> PointsOf(const std::string& from) {
  if (from == "all") return {std::begin(kStartPoints), std::end(kStartPoints)};
  if (const std::optional<StartPoint> point = ParseStartPoint(from)) return {*point};
  throw Usage();
}

std::string Replace(std::string text, char from, char to) {
  std::ranges::replace(text, from, to);
  return text;
}

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::istringstream stream(text);
  for (std::string part; std::getline(stream, part, separator);) {
    if (!part.empty()) parts.push_back(part);
  }
  return parts;
}

// Adds up the "name=count,..." of a slice's report, where a blank in a name stands as "_".
void AddCounts(const std::string& text, std::map<std::string, std::int64_t>& counts) {
  for (const std::string& entry : Split(text, ',')) {
    const std::size_t equals = entry.find('=');
    if (equals != std::string::npos)
      counts[Replace(entry.substr(0, equals), '_', ' ')] += std::stoll(entry.substr(equals + 1));
  }
}

struct Outcomes {
  std::vector<JobOutcome> jobs;
  double seconds = 0;
};

Outcomes RunTimed(const std::vector<std::vector<std::string>>& slices, int jobs) {
  const auto started = std::chrono::steady_clock::now();
  Outcomes outcomes{RunJobs(slices, jobs)};
  outcomes.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  return outcomes;
}

int Play(const Options& options) {
  const std::vector<StartPoint> points = PointsOf(options.from);
  if (options.jobs == 1 && points.size() == 1) {
    std::optional<ScratchFolder> prepared;
    RandomPlayOptions play{.from = points.front(),
                           .seed = options.seed,
                           .frames = options.FramesOr(30'000),
                           .startFiles = options.startFiles};
    if (play.startFiles.empty() && play.from != StartPoint::newGame) {
      prepared.emplace();
      PlayTo(play.from, prepared->Path());
      play.startFiles = prepared->Path();
    }
    const RandomPlayResult result = RandomPlay(play);
    std::vector<std::string> scenes;
    for (const auto& [scene, frames] : result.framesInScene) scenes.push_back(fmt::format("{}={}", scene, frames));
    return Finish(options,
                  fmt::format("{} {} {} {:.3f} {} {}", result.frames, result.actions, result.restarts, result.seconds,
                              fmt::join(scenes, ","), fmt::join(result.dialogsSeen, ",")),
                  result.findings);
  }

  // Each start point's files once, then the frames shared among slices of as many seeds.
  std::vector<ScratchFolder> starts(points.size());
  std::vector<std::vector<std::string>> slices;
  std::vector<std::string> names;
  // Slices of at most kSliceFrames, so that a long run starts from each point many times over.
  const int perPoint = static_cast<int>(std::max<std::int64_t>(
      {1, options.jobs * 2 / static_cast<int>(points.size()), options.FramesOr(30'000) / kSliceFrames}));
  for (std::size_t p = 0; p < points.size(); ++p) {
    if (points[p] != StartPoint::newGame) PlayTo(points[p], starts[p].Path());
    for (int s = 0; s < perPoint; ++s) {
      const std::uint64_t seed = options.seed + s;
      const std::int64_t frames = options.FramesOr(30'000) / perPoint;
      slices.push_back({"play", "--from", std::string(NameOf(points[p])), "--seed", std::to_string(seed), "--frames",
                        std::to_string(frames), "--start-files", starts[p].Path()});
      names.push_back(fmt::format("soak play --from {} --seed {} --frames {}", NameOf(points[p]), seed, frames));
    }
  }
  const auto [outcomes, seconds] = RunTimed(slices, options.jobs);

  Findings findings;
  std::int64_t frames = 0, actions = 0, restarts = 0;
  double busy = 0;
  std::map<std::string, std::int64_t> framesInScene;
  std::set<std::string> dialogsSeen;
  for (std::size_t i = 0; i < outcomes.size(); ++i) {
    TakeFindings(outcomes[i], names[i], findings);
    std::istringstream report(outcomes[i].report);
    std::int64_t f = 0, a = 0, r = 0;
    double s = 0;
    std::string scenes, dialogs;
    if (report >> f >> a >> r >> s >> scenes >> dialogs) {
      AddCounts(scenes, framesInScene);
      for (const std::string& dialog : Split(dialogs, ',')) dialogsSeen.insert(dialog);
      frames += f, actions += a, restarts += r, busy += s;
      std::printf("%-58s %9lld frames in %6.0f s: %5.0f a second\n", names[i].c_str(), static_cast<long long>(f), s,
                  f / s);
    }
  }
  std::printf(
      "played %lld frames (%lld actions, %lld restarts) in %.0f s with %d jobs: %.0f frames a second in "
      "all, %.0f in one job; %lld faults\n",
      static_cast<long long>(frames), static_cast<long long>(actions), static_cast<long long>(restarts), seconds,
      options.jobs, frames / seconds, busy > 0 ? frames / busy : 0.0, static_cast<long long>(findings.Count()));
  for (const auto& [scene, sceneFrames] : framesInScene)
    std::printf("  %lld frames in %s\n", static_cast<long long>(sceneFrames), scene.c_str());
  std::printf("  %zu kinds of dialog shown: %s\n", dialogsSeen.size(),
              fmt::format("{}", fmt::join(dialogsSeen, ", ")).c_str());
  findings.Print();
  return findings.Empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

// The start points' files, each in a folder named as the start point.
void PrepareStarts(const std::string& folder) {
  for (const StartPoint point : kStartPoints) {
    const std::string files = folder + "/" + std::string(NameOf(point));
    std::filesystem::create_directories(files);
    PlayTo(point, files);
  }
}

int Saves(const Options& options) {
  std::optional<ScratchFolder> prepared;
  std::string startFiles = options.startFiles;
  if (startFiles.empty()) {
    prepared.emplace();
    PrepareStarts(prepared->Path());
    startFiles = prepared->Path();
  }
  if (options.jobs == 1) {
    const DamagedSavesResult result = CheckDamagedSaves({.seed = options.seed,
                                                         .first = options.first,
                                                         .count = options.count,
                                                         .startFiles = startFiles,
                                                         .keep = options.keep});
    std::vector<std::string> kinds;
    for (const auto& [kind, count] : result.byDamage) kinds.push_back(fmt::format("{}={}", kind, count));
    Findings findings = result.findings;
    return Finish(options,
                  fmt::format("{} {} {} {:.3f} {}", result.variants, result.loaded, result.setAside, result.seconds,
                              Replace(fmt::format("{}", fmt::join(kinds, ",")), ' ', '_')),
                  findings);
  }

  const auto [slices, names] =
      ShareOut("saves", options, (options.count + options.jobs * 4 - 1) / (options.jobs * 4), startFiles);
  const auto [outcomes, seconds] = RunTimed(slices, options.jobs);
  Findings findings;
  std::int64_t variants = 0, loaded = 0, setAside = 0;
  std::map<std::string, std::int64_t> byDamage;
  for (std::size_t i = 0; i < outcomes.size(); ++i) {
    TakeFindings(outcomes[i], names[i], findings);
    std::istringstream report(outcomes[i].report);
    std::int64_t v = 0, l = 0, a = 0;
    double s = 0;
    std::string kinds;
    if (report >> v >> l >> a >> s >> kinds) {
      variants += v, loaded += l, setAside += a;
      AddCounts(kinds, byDamage);
    }
  }
  for (const StartPoint point : kStartPoints) {
    const std::string save = startFiles + "/" + std::string(NameOf(point)) + "/" + GameData::kFileName;
    std::printf("from the %s game's save of %zu bytes\n", std::string(NameOf(point)).c_str(),
                Files::Read(save).value_or("").size());
  }
  std::printf("%lld damaged files in %.0f s with %d jobs: %lld loaded, %lld set aside; %lld faults\n",
              static_cast<long long>(variants), seconds, options.jobs, static_cast<long long>(loaded),
              static_cast<long long>(setAside), static_cast<long long>(findings.Count()));
  for (const auto& [kind, count] : byDamage) std::printf("  %6lld %s\n", static_cast<long long>(count), kind.c_str());
  findings.Print();
  return findings.Empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

int Kills(const Options& options) {
  std::optional<ScratchFolder> prepared;
  std::string startFiles = options.startFiles;
  if (startFiles.empty()) {
    prepared.emplace();
    PlayTo(StartPoint::lateGame, prepared->Path());
    startFiles = prepared->Path();
  }
  if (options.jobs == 1) {
    const SaveKillsResult result = KillWhileSaving(
        {.seed = options.seed, .first = options.first, .count = options.count, .startFiles = startFiles});
    return Finish(options,
                  fmt::format("{} {} {} {:.3f}", result.kills, result.saves, result.halfWritten, result.seconds),
                  result.findings);
  }
  const auto [slices, names] =
      ShareOut("kills", options, (options.count + options.jobs - 1) / options.jobs, startFiles);
  const auto [outcomes, seconds] = RunTimed(slices, options.jobs);
  Findings findings;
  std::int64_t kills = 0, saves = 0, halfWritten = 0;
  for (std::size_t i = 0; i < outcomes.size(); ++i) {
    TakeFindings(outcomes[i], names[i], findings);
    std::istringstream report(outcomes[i].report);
    std::int64_t k = 0, s = 0, h = 0;
    if (report >> k >> s >> h) kills += k, saves += s, halfWritten += h;
  }
  std::printf(
      "%lld kills in %.0f s with %d jobs, after %lld finished saves; %lld left a half-written file; %lld "
      "faults\n",
      static_cast<long long>(kills), seconds, options.jobs, static_cast<long long>(saves),
      static_cast<long long>(halfWritten), static_cast<long long>(findings.Count()));
  findings.Print();
  return findings.Empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

std::string KillsPerPlace(const std::map<std::string, std::int64_t>& killedIn) {
  std::vector<std::string> entries;
  for (const auto& [place, kills] : killedIn) entries.push_back(fmt::format("{}={}", Replace(place, ' ', '_'), kills));
  return fmt::format("{}", fmt::join(entries, ","));
}

int PlayKills(const Options& options) {
  const std::vector<StartPoint> points = PointsOf(options.from);
  const std::int64_t frames = options.FramesOr(3000);
  if (options.jobs == 1 && points.size() == 1) {
    std::optional<ScratchFolder> prepared;
    std::string startFiles = options.startFiles;
    if (startFiles.empty()) {
      prepared.emplace();
      PlayTo(points.front(), prepared->Path());
      startFiles = prepared->Path();
    }
    const PlayKillsResult result = KillWhilePlaying({.from = points.front(),
                                                     .seed = options.seed,
                                                     .first = options.first,
                                                     .count = options.count,
                                                     .frames = frames,
                                                     .startFiles = startFiles});
    return Finish(options,
                  fmt::format("{} {} {} {} {} {:.3f} {}", result.kills, result.frames, result.saves, result.resumed,
                              result.atEndings, result.seconds, KillsPerPlace(result.killedIn)),
                  result.findings);
  }

  // Each start point's files once, then its kills shared among slices, each a chain of kills in a folder of its own.
  std::vector<ScratchFolder> starts(points.size());
  std::vector<std::vector<std::string>> slices;
  std::vector<std::string> names;
  const std::int64_t perPoint = std::max<std::int64_t>(1, options.jobs * 2 / static_cast<std::int64_t>(points.size()));
  const std::int64_t each = std::max<std::int64_t>(1, (options.count + perPoint - 1) / perPoint);
  for (std::size_t p = 0; p < points.size(); ++p) {
    PlayTo(points[p], starts[p].Path());
    for (std::int64_t first = options.first; first < options.first + options.count; first += each) {
      const std::int64_t count = std::min(each, options.first + options.count - first);
      const std::string point(NameOf(points[p]));
      slices.push_back({"play-kills", "--from", point, "--seed", std::to_string(options.seed), "--first",
                        std::to_string(first), "--count", std::to_string(count), "--frames", std::to_string(frames),
                        "--start-files", starts[p].Path()});
      names.push_back(fmt::format("soak play-kills --from {} --seed {} --first {} --count {} --frames {}", point,
                                  options.seed, first, count, frames));
    }
  }
  const auto [outcomes, seconds] = RunTimed(slices, options.jobs);
  Findings findings;
  std::int64_t kills = 0, played = 0, saves = 0, resumed = 0, endings = 0;
  std::map<std::string, std::int64_t> killedIn;
  for (std::size_t i = 0; i < outcomes.size(); ++i) {
    TakeFindings(outcomes[i], names[i], findings);
    std::istringstream report(outcomes[i].report);
    std::int64_t k = 0, f = 0, s = 0, r = 0, e = 0;
    double busy = 0;
    std::string places;
    if (report >> k >> f >> s >> r >> e >> busy) {
      report >> places;
      kills += k, played += f, saves += s, resumed += r, endings += e;
      AddCounts(places, killedIn);
    }
  }
  std::printf(
      "%lld kills in %.0f s with %d jobs, after %lld frames of play from %zu start points and %lld files written "
      "and checked as they played; %lld kills at an ending; %lld next starts took up a suspended expedition; %lld "
      "faults\n",
      static_cast<long long>(kills), seconds, options.jobs, static_cast<long long>(played), points.size(),
      static_cast<long long>(saves), static_cast<long long>(endings), static_cast<long long>(resumed),
      static_cast<long long>(findings.Count()));
  for (const auto& [place, count] : killedIn)
    std::printf("  %6lld killed in %s\n", static_cast<long long>(count), place.c_str());
  findings.Print();
  return findings.Empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int count, char** arguments) {
  try {
    if (count < 2) throw Usage();
    const std::string mode = arguments[1];
    const Options options = Read(count, arguments);
    if (mode == "play") return Play(options);
    if (mode == "saves") return Saves(options);
    if (mode == "kills") return Kills(options);
    if (mode == "play-kills") return PlayKills(options);
    if (mode == "save-until-killed") SaveUntilKilled(options.saveDir, options.seed);
    if (mode == "play-until-killed") {
      const std::optional<KillAt> at = ParseKillAt(options.at);
      if (!at) throw Usage();
      PlayUntilKilled(options.saveDir, PointsOf(options.from).at(0), options.seed, options.FramesOr(3000), *at,
                      options.now);
    }
    throw Usage();
  } catch (const Usage& usage) {
    std::fprintf(stderr, "%s\n", usage.what());
    return 2;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "soak: %s\n", error.what());
    return 4;
  }
}
