/*
 * Kills a saving game at random moments and checks that the next start has its last save.
 * SaveUntilKilled runs in the child process: it puts a rising number into the user id, saves, and
 * prints the number. In the parent, Killer reads those numbers through Child, kills the process,
 * then loads the same folder and compares the id found with the last number read. The folder
 * passes from kill to kill, so each one starts from what the last left behind.
 */
#include "soak/save_kills.h"

#include <chrono>
#include <cstdio>
#include <random>
#include <thread>

#include "economy/game_data.h"
#include "options/game_option.h"
#include "playtest/driver.h"
#include "soak/child.h"
#include "soak/folders.h"
#include "soak/jobs.h"
#include "soak/watch.h"
#include "tables/scene_names.h"

namespace {

// An array, not a pointer, so that std::size gives its length. That counts the closing zero too: 6
// here, for 5 characters.
constexpr char kMark[] = "kill-";

// The game that saves until it is killed, and the marks of the saves it finished.
class Child {
 public:
  Child(const std::string& folder, std::uint64_t seed)
      : process_({"save-until-killed", "--save-dir", folder, "--seed", std::to_string(seed)}) {}

  // Reads the marks printed so far, waiting up to `wait`; false once the output has closed.
  bool Read(std::chrono::milliseconds wait) {
    std::vector<std::string> lines;
    const bool open = process_.Read(wait, lines);
    for (const std::string& line : lines) {
      // Expects a bare number on each line, as std::stoll throws on a line that does not begin
      // with one.
      lastMark = std::stoll(line);
      ++marks;
    }
    return open;
  }

  int Kill() {
    const int status = process_.Kill();
    // Marks printed before the kill may still wait to be read. Without this, lastMark could lag
    // behind and a good save would look wrong.
    while (Read(std::chrono::milliseconds(0))) {
    }
    return status;
  }

  std::int64_t lastMark = -1;
  std::int64_t marks = 0;

 private:
  ChildProcess process_;
};

class Killer {
 public:
  Killer(const SaveKillsOptions& options, SaveKillsResult& result) : options_(options), result_(result) {}

  void Run() {
    const ScratchFolder folder;
    CopyFiles(options_.startFiles, folder.Path());
    // Numbers run on from first: first 20 and count 10 give kills 20 to 29.
    for (std::int64_t number = options_.first; number < options_.first + options_.count; ++number) {
      KillOnce(folder, number);
      ++result_.kills;
    }
  }

 private:
  void KillOnce(const ScratchFolder& folder, std::int64_t number) {
    // The count given ends the run with this kill: with first 20, kill 23 is told as count 4. The
    // kills before it are run again because they shape the folder.
    const std::string where = fmt::format("soak kills --seed {} --first {} --count {}: kill {}", options_.seed,
                                          options_.first, number - options_.first + 1, number);
    Watch::Note(where);
    // Seeded for each kill by itself, so its delay does not depend on how many came before.
    std::mt19937_64 random(options_.seed * 7919 + number);
    std::int64_t lastMark = -1;
    {
      // The block ends the child's life before the folder is looked at and opened by another game.
      Child game(folder.Path(), options_.seed + number);
      // Until it has saved once, so that it is past its start; then a while longer.
      const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
      // Ends at the first mark, when the output closes, or after a minute.
      while (game.marks == 0 && game.Read(std::chrono::milliseconds(50)) &&
             std::chrono::steady_clock::now() < deadline) {
      }
      if (game.marks == 0) {
        result_.findings.Add("start", "the game did not save within a minute of starting", where);
        return;
      }
      // Up to 0.3 s more, drawn evenly, so that kills land at different points of the saving.
      const auto until = std::chrono::steady_clock::now() +
                         std::chrono::microseconds(std::uniform_int_distribution(0, 300'000)(random));
      while (std::chrono::steady_clock::now() < until && game.Read(std::chrono::milliseconds(1))) {
      }
      game.Kill();
      // Read after Kill, which still takes in the last marks.
      lastMark = game.lastMark;
      result_.saves += game.marks;
    }
    for (const std::string& name : FileNames(folder.Path())) {
      if (name.ends_with(".tmp")) ++result_.halfWritten;
    }
    CheckNextStart(folder, lastMark, where);
  }

  // The save that finished last, or the one that the kill interrupted.
  void CheckNextStart(const ScratchFolder& folder, std::int64_t lastMark, const std::string& where) {
    for (const std::string& name : FileNames(folder.Path())) {
      if (name.find(".bad") != std::string::npos) result_.findings.Add("aside", "a save was set aside: " + name, where);
    }
    Driver game({.saveDir = folder.Path(), .seed = options_.seed});
    try {
      game.Start(SceneName::kTown);
      const std::string mark = GameData::main->userid;
      // The mark is printed after the save, so a kill between the two leaves a save one ahead of
      // what was read. After reading 41, both kill-41 and kill-42 are right, while 43 could not
      // begin before 42 was printed.
      if (mark != kMark + std::to_string(lastMark) && mark != kMark + std::to_string(lastMark + 1)) {
        result_.findings.Add("lost", fmt::format("the next start has {}, not the save of {}", mark, lastMark), where);
      }
      if (!GameOption::main) result_.findings.Add("options", "the options file did not load", where);
    } catch (const std::exception& error) {
      result_.findings.Add("exception", error.what(), where);
    }
    // Outside the try, so that the log is also read after a failed start.
    for (const std::string& problem : game.TakeProblems()) result_.findings.Add("log", problem, where);
  }

  const SaveKillsOptions& options_;
  SaveKillsResult& result_;
};

}  // namespace

SaveKillsResult KillWhileSaving(const SaveKillsOptions& options) {
  Watch::Start();
  SaveKillsResult result;
  const auto started = std::chrono::steady_clock::now();
  Killer(options, result).Run();
  result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  return result;
}

void SaveUntilKilled(const std::string& folder, std::uint64_t seed) {
  Driver game({.saveDir = folder, .seed = seed});
  game.Start(SceneName::kTown);
  std::string mark = GameData::main->userid;
  // Goes on from the loaded mark, kill-41 giving 42, so that numbers keep rising across kills and
  // an old save cannot pass for a new one. Any other id starts at 0.
  std::int64_t next = mark.starts_with(kMark) ? std::stoll(mark.substr(std::size(kMark) - 1)) + 1 : 0;
  for (;; ++next) {
    GameData::main->userid = kMark + std::to_string(next);
    GameData::Save();
    std::printf("%lld\n", static_cast<long long>(next));
    // Output to another process is usually buffered in blocks, so without the flush the parent
    // would learn of a save much later or not at all.
    std::fflush(stdout);
    if (next % 8 == 0) game.Step();  // The town goes on, so that what is saved changes.
  }
}
