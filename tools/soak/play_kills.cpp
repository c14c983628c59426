#include "soak/play_kills.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "combat/hero.h"
#include "combat/scene_transfer.h"
#include "combat/stage.h"
#include "combat/team.h"
#include "economy/game_data.h"
#include "economy/lending.h"
#include "engine/scene.h"
#include "expedition/battle_main.h"
#include "expedition/dialog_gameover.h"
#include "options/player_files.h"
#include "platform/files.h"
#include "playtest/driver.h"
#include "playtest/probe.h"
#include "soak/child.h"
#include "soak/folders.h"
#include "soak/goods.h"
#include "soak/random_play.h"
#include "soak/watch.h"
#include "tables/ids.h"
#include "tables/scene_names.h"
#include "tables/util.h"
#include "town/team/dialog_form_team.h"

namespace {

constexpr std::string_view kKillAtNames[] = {"frame", "change", "window"};

// Seconds that a killed game may take to reach its frame, and a restart to come up.
constexpr auto kPatience = std::chrono::minutes(10);

std::string OneField(std::string text) {
  for (char& c : text) {
    if (c == '\t' || c == '\n') c = ' ';
  }
  return text;
}

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (std::size_t end; (end = line.find('\t', start)) != std::string::npos; start = end + 1)
    fields.push_back(line.substr(start, end - start));
  fields.push_back(line.substr(start));
  return fields;
}

// Where the game is, in words that stay the same from one case of a fault to the next.
std::string Place() {
  std::string place = Scene::Exists() ? Scene::ActiveName() : "no scene";
  const std::vector<std::string> dialogs = Probe::Dialogs();
  if (!dialogs.empty()) place += " " + dialogs.back();
  return place;
}

std::set<std::string> CurseItems() {
  std::set<std::string> items;
  for (const auto& entry : GameData::dictCurseEquip) items.insert(entry.first);
  return items;
}

void AddWorn(const HeroList& heroes, const std::set<std::string>& curseItems, Goods& goods) {
  for (const auto& hero : heroes) {
    if (!hero) continue;
    for (const std::string& id : hero->listEquipments) {
      if (!id.empty() && !curseItems.contains(id)) Add(goods, id, 1);
    }
  }
}

// Leaving team forming gives back part of the fee, which a file written meanwhile holds as paid: a kill leaves team
// forming. Read from the money that a save writes, since the game keeps it nowhere else.
std::int64_t OwedOnLeaving() {
  const std::int64_t live = GameData::main->money;
  const GameHelper::LentInSave asSaved;
  return GameData::main->money - live;
}

// An ending has begun, or the party waits at the brink of death for its answer.
bool AtAnEnding() {
  return Scene::ActiveName() == SceneName::kExpedition && BattleMain::main &&
         (BattleMain::main->HasOutcome() || (DialogGameover::main && DialogGameover::main->isShow));
}

// What the running game holds, counted as a save would count it, with what no save holds: the items lent to the
// candidates of team forming, and the live expedition's heroes and take.
class Holdings {
 public:
  Goods Now() {
    const GameData& game = *GameData::main;
    const std::set<std::string> curseItems = CurseItems();
    Goods goods;
    Add(goods, Res::kMoney, game.money);
    Add(goods, Res::kMoney, OwedOnLeaving());
    Add(goods, Res::kTicket, game.moneyAdv);
    Add(goods, Res::kFame, game.fame);
    // As the save writes them, rounded.
    for (const auto& [id, amount] : Util::String2DictDouble(Util::Dict2StringDouble(GameData::dictRes)))
      Add(goods, id, amount);
    for (const auto& [id, count] : GameData::dictEquipment) Add(goods, id, count);
    for (const auto& rack : game.listShopSell) {
      if (rack && rack->isEquipment) Add(goods, rack->id, rack->num);
    }

    const std::string scene = Scene::ActiveName();
    if (scene != scene_) {
      // A new expedition scene takes its team in its first frame; until then the party waits in the hand-over.
      // The first scene looked at is already under way.
      newRun_ = scene == SceneName::kExpedition && formTeamShown_ && !game.inbattle;
      teamAtEntry_ = scene_.empty() ? nullptr : Team::main.get();
      scene_ = scene;
    }
    if (scene == SceneName::kExpedition) {
      const bool live = Team::main && Team::main.get() != teamAtEntry_ && BattleMain::main;
      if (live) {
        // Until the ending has banked the take and dropped the stored run.
        if (!BattleMain::main->HasOutcome() || game.inbattle) {
          AddWorn(Team::main->listHeros, curseItems, goods);
          Add(goods, Res::kMoney, SceneTransfer::moneyTakeBack);
          for (const auto& [id, count] : SceneTransfer::dictItemsTakeBack) Add(goods, id, count);
        }
      } else if (game.inbattle) {
        AddExpedition(game.battleData.Get(), curseItems, goods);
      } else if (newRun_) {
        AddWorn(SceneTransfer::listHerosInTeam, curseItems, goods);
      }
    } else if (game.inbattle) {
      AddExpedition(game.battleData.Get(), curseItems, goods);
    }
    lends_ = false;
    AddLent(curseItems, goods);
    return goods;
  }

  // Team forming holds an item lent from storage.
  bool Lends() const { return lends_; }

 private:
  // An item on a candidate that the candidate did not come with came from storage.
  void AddLent(const std::set<std::string>& curseItems, Goods& goods) {
    DialogFormTeam* panel = DialogFormTeam::main.Get();
    formTeamShown_ = panel && panel->isShow && Scene::ActiveName() == SceneName::kTown;
    if (!formTeamShown_) {
      ownItems_.clear();
      return;
    }
    std::set<Hero*> counted;
    for (const HeroList* heroes : {&panel->Candidates(), &panel->Party()}) {
      for (const auto& hero : *heroes) {
        if (!hero || !counted.insert(hero.get()).second) continue;
        const std::vector<std::string>& own = ownItems_.try_emplace(hero, hero->listEquipments).first->second;
        for (std::size_t slot = 0; slot < hero->listEquipments.size(); ++slot) {
          const std::string& worn = hero->listEquipments[slot];
          if (!worn.empty() && (slot >= own.size() || worn != own[slot]) && !curseItems.contains(worn)) {
            Add(goods, worn, 1);
            lends_ = true;
          }
        }
      }
    }
  }

  std::string scene_;
  const Team* teamAtEntry_ = nullptr;
  bool newRun_ = false;
  bool formTeamShown_ = false;
  bool lends_ = false;
  std::map<std::shared_ptr<Hero>, std::vector<std::string>> ownItems_;
};

// The save file's identity, which changes whenever a save replaces it.
struct FileMark {
  ino_t inode = 0;
  timespec written{};
  off_t size = -1;

  static FileMark Of(const std::string& path) {
    struct stat facts {};
    if (stat(path.c_str(), &facts) != 0) return {};
    return {facts.st_ino, facts.st_mtim, facts.st_size};
  }

  bool operator==(const FileMark& other) const {
    return inode == other.inode && written.tv_sec == other.written.tv_sec && written.tv_nsec == other.written.tv_nsec &&
           size == other.size;
  }
};

// The killed game's side: after every frame, what changed, one line each.
class Reporter {
 public:
  Reporter(Driver& game, RandomPlayer& player, std::int64_t stopAt, KillAt at)
      : game_(game), player_(player), stopAt_(stopAt), at_(at), file_(PlayerFiles::Path(GameData::kFileName)) {
    LookAtFile();
    LookAtGame();
    std::fflush(stdout);
  }

  void AfterFrame() {
    bool changed = LookAtGame();
    LookAtFile();
    std::string scene = Place();
    changed = std::exchange(place_, scene) != scene || changed;
    // Those that wait for a moment give up after a while, so that every kill lands.
    const bool now = at_ == KillAt::frame || (at_ == KillAt::change && changed) ||
                     (at_ == KillAt::window && InAWindow()) || game_.Frames() >= stopAt_ + kMostFramesToWait;
    if (game_.Frames() >= stopAt_ && now) {
      std::printf("stop\t%lld\t%.17g\t%s\t%s\t%s\n", static_cast<long long>(game_.Frames()), game_.Now(),
                  OneField(Place()).c_str(), OneField(player_.Where()).c_str(), AtAnEnding() ? "ending" : "");
      std::fflush(stdout);
      for (;;) pause();
    }
    std::fflush(stdout);
  }

 private:
  // True when the goods changed.
  bool LookAtGame() {
    if (!GameData::main) return false;
    Goods now = holdings_.Now();
    if (now == last_) return false;
    last_ = std::move(now);
    std::printf("held\t%lld\t%s\n", static_cast<long long>(game_.Frames()), Serialise(last_).c_str());
    return true;
  }

  void LookAtFile() {
    const FileMark mark = FileMark::Of(file_);
    if (mark == mark_) return;
    mark_ = mark;
    // "-" for no file, as after the player deleted the game; "!" for one that is no save.
    const std::optional<std::string> text = Files::Read(file_);
    const std::optional<Goods> goods = text ? GoodsInSave(*text) : std::nullopt;
    std::printf("disk\t%lld\t%s\t%s\t%s\n", static_cast<long long>(game_.Frames()), OneField(Place()).c_str(),
                OneField(player_.Where()).c_str(),
                goods                  ? Serialise(*goods).c_str()
                : Files::Exists(file_) ? "!"
                                       : "-");
  }

  Driver& game_;
  RandomPlayer& player_;
  static constexpr std::int64_t kMostFramesToWait = 30'000;

  bool InAWindow() const {
    const std::vector<std::string> dialogs = Probe::Dialogs();
    return AtAnEnding() || holdings_.Lends() || (!dialogs.empty() && dialogs.back() == "DialogGain");
  }

  const std::int64_t stopAt_;
  const KillAt at_;
  const std::string file_;
  std::string place_;
  Holdings holdings_;
  Goods last_;
  FileMark mark_;
};

class Killer {
 public:
  Killer(const PlayKillsOptions& options, PlayKillsResult& result) : options_(options), result_(result) {}

  void Run() {
    const ScratchFolder folder;
    if (!options_.startFiles.empty()) CopyFiles(options_.startFiles, folder.Path());
    ChooseLanguage(folder.Path(), options_.seed);
    for (std::int64_t number = options_.first; number < options_.first + options_.count; ++number) {
      KillOnce(folder, number);
      ++result_.kills;
    }
  }

 private:
  void KillOnce(const ScratchFolder& folder, std::int64_t number) {
    std::mt19937_64 random(options_.seed * 7919 + static_cast<std::uint64_t>(number));
    const std::int64_t frames = std::uniform_int_distribution<std::int64_t>(1, options_.frames)(random);
    const auto at = static_cast<KillAt>(std::uniform_int_distribution(0, 2)(random));
    const std::uint64_t seed = options_.seed * 1'000'003 + static_cast<std::uint64_t>(number);
    const std::string slice =
        fmt::format("soak play-kills --from {} --seed {} --first {} --count {} --frames {}", NameOf(options_.from),
                    options_.seed, options_.first, number - options_.first + 1, options_.frames);
    static constexpr const char* kWhen[] = {"after", "at the first change after",
                                            "at the first ending, lending or gain after"};
    const std::string kill =
        fmt::format("{}: kill {} {} {} frames of play", slice, number, kWhen[static_cast<int>(at)], frames);
    Watch::Note(kill);

    GoodsHistory history;
    bool stopped = false;
    {
      ChildProcess game({"play-until-killed", "--save-dir", folder.Path(), "--from", std::string(NameOf(options_.from)),
                         "--seed", std::to_string(seed), "--frames", std::to_string(frames), "--at",
                         std::string(kKillAtNames[static_cast<int>(at)]), "--now", fmt::format("{:.17g}", now_)});
      const auto deadline = std::chrono::steady_clock::now() + kPatience;
      std::vector<std::string> lines;
      bool open = true;
      while (!stopped && open && std::chrono::steady_clock::now() < deadline) {
        lines.clear();
        open = game.Read(std::chrono::milliseconds(200), lines);
        for (const std::string& line : lines) stopped = Take(Fields(line), history, kill) || stopped;
        if (!lines.empty()) Watch::Note(kill);
      }
      const int status = game.Kill();
      if (!stopped) {
        const std::string why = !open ? (WIFSIGNALED(status) ? fmt::format("died of signal {}", WTERMSIG(status))
                                                             : fmt::format("ended with {}", WEXITSTATUS(status)))
                                      : "did not reach its frame within ten minutes";
        result_.findings.Add("crash", "the game in play " + why, kill);
        return;
      }
    }
    CheckFile(folder, history, kill);
    CheckNextStart(folder, kill);
  }

  // One line of the killed game; true at its last.
  bool Take(const std::vector<std::string>& fields, GoodsHistory& history, const std::string& kill) {
    const std::string& kind = fields.front();
    if (kind == "held" && fields.size() == 3) {
      if (const std::optional<Goods> goods = ParseGoods(fields[2])) history.Held(std::stoll(fields[1]), *goods);
    } else if (kind == "disk" && fields.size() == 5) {
      ++result_.saves;
      const std::string at = fmt::format("{}; frame {}: {}", kill, fields[1], fields[3]);
      const std::optional<Goods> goods = ParseGoods(fields[4]);
      if (fields[4] == "-") {
        history.Forget();
      } else if (fields[4] == "!" || !goods) {
        result_.findings.Add("file", "a save in " + fields[2] + " wrote a file that is no save", at);
      } else if (const auto mismatch = history.OnDisk(std::stoll(fields[1]), *goods)) {
        result_.findings.Add("goods", "a save in " + fields[2] + ": " + mismatch->what, at + ": " + mismatch->detail);
      }
    } else if (kind == "stop" && fields.size() == 6) {
      result_.frames += std::stoll(fields[1]);
      now_ = std::stod(fields[2]);
      ++result_.killedIn[fields[3]];
      place_ = fields[3];
      atAnEnding_ = fields[5] == "ending";
      result_.atEndings += atAnEnding_;
      return true;
    } else if (kind == "fault" && fields.size() == 2) {
      result_.findings.Add("start", fields[1], kill);
    }
    return false;
  }

  void CheckFile(const ScratchFolder& folder, const GoodsHistory& history, const std::string& kill) {
    for (const std::string& name : FileNames(folder.Path())) {
      if (name.find(".bad") != std::string::npos) {
        result_.findings.Add("aside", "a file was set aside: " + name, kill);
        std::filesystem::remove(folder.Path(name));
      }
    }
    const std::optional<std::string> text = Files::Read(folder.Path(GameData::kFileName));
    const std::optional<Goods> goods = text ? GoodsInSave(*text) : std::nullopt;
    if (!text && !Files::Exists(folder.Path(GameData::kFileName))) {
      // Deleted by the player, and not yet saved again: the next start begins a new game.
    } else if (!goods) {
      result_.findings.Add("file", "after a kill in " + place_ + " the file is no save", kill);
    } else if (const auto mismatch = history.Check(*goods)) {
      result_.findings.Add("kill", "killed in " + place_ + ": " + mismatch->what, kill + ": " + mismatch->detail);
    }
  }

  // As a player starts the game again: the town, and the suspended expedition if there is one.
  void CheckNextStart(const ScratchFolder& folder, const std::string& kill) {
    // At the moment that the file was last written, so that the start credits no time that would change the goods.
    const std::optional<std::string> text = Files::Read(folder.Path(GameData::kFileName));
    const nlohmann::json save = nlohmann::json::parse(text.value_or(""), nullptr, false);
    const std::optional<Goods> inFile = text ? GoodsInSave(*text) : std::nullopt;
    const Clock::LocalTime written = save.is_object() && save.contains("time") && save["time"].is_number()
                                         ? Clock::Midnight(2019, 1, 1) + save["time"].get<double>()
                                         : now_;
    Driver game({.saveDir = folder.Path(), .seed = options_.seed, .now = written, .clockRuns = false});
    try {
      game.Start();
      game.PassOpening();
      if (GameData::main && GameData::main->inbattle) {
        TakeUpExpedition(game);
        game.StepUntil(
            [] { return BattleMain::main && Stage::currentStage && (BattleMain::main->IsSettled() || AtAnEnding()); });
        ++result_.resumed;
        // Once an ending has begun, the file shows it again or has banked it, never the floor from before it.
        for (int frame = 0; atAnEnding_ && !AtAnEnding() && frame < 2 * Driver::kFramesPerSecond; ++frame) game.Step();
        if (atAnEnding_ && !AtAnEnding()) {
          result_.findings.Add(
              "ending",
              fmt::format("killed at an ending in {}, the next start resumes the floor from before it", place_), kill);
        }
      }
      if (inFile && GameData::main) CompareLoaded(*inFile, kill);
    } catch (const std::exception& error) {
      result_.findings.Add("restart", fmt::format("after a kill in {}: {}", place_, error.what()), kill);
    }
    for (const std::string& problem : game.TakeProblems())
      result_.findings.Add("log", problem, kill + " on restarting");
    for (const std::string& name : FileNames(folder.Path())) {
      if (name.find(".bad") != std::string::npos) {
        result_.findings.Add("aside", "the next start set the file aside: " + name, kill);
        std::filesystem::remove(folder.Path(name));
      }
    }
  }

  // The game taken up holds what its file holds, but for the blueprints, which a load turns into fragments once the
  // piece is invented or one is held already.
  void CompareLoaded(Goods inFile, const std::string& kill) {
    Goods loaded = Holdings().Now();
    for (Goods* goods : {&inFile, &loaded})
      std::erase_if(*goods, [](const auto& entry) {
        return Res::IsBlueprint(entry.first) || entry.first == Res::kBlueprintFragment;
      });
    if (loaded == inFile) return;
    result_.findings.Add("load",
                         fmt::format("after a kill in {}, the game taken up holds other goods than its file", place_),
                         kill + ": from the file to the game: " + Differences(inFile, loaded));
  }

  const PlayKillsOptions& options_;
  PlayKillsResult& result_;
  Clock::LocalTime now_ = DriverOptions().now;
  std::string place_;
  bool atAnEnding_ = false;
};

}  // namespace

std::optional<KillAt> ParseKillAt(std::string_view name) {
  const auto found = std::ranges::find(kKillAtNames, name);
  if (found == std::end(kKillAtNames)) return std::nullopt;
  return static_cast<KillAt>(found - std::begin(kKillAtNames));
}

PlayKillsResult KillWhilePlaying(const PlayKillsOptions& options) {
  Watch::Start();
  PlayKillsResult result;
  const auto started = std::chrono::steady_clock::now();
  Killer(options, result).Run();
  result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  return result;
}

void PlayUntilKilled(const std::string& folder, StartPoint from, std::uint64_t seed, std::int64_t frames, KillAt at,
                     Clock::LocalTime now) {
  Driver game({.saveDir = folder, .seed = seed, .now = now, .clockRuns = false});
  try {
    game.Start();
    BeginPlay(game, from);
  } catch (const std::exception& error) {
    std::printf("fault\t%s\n", OneField(std::string("the game did not start: ") + error.what()).c_str());
    std::fflush(stdout);
    std::_Exit(EXIT_FAILURE);
  }
  RandomPlayer player({.from = from, .seed = seed, .jumpOnlySettled = true}, game);
  Reporter reporter(game, player, game.Frames() + frames, at);
  game.AfterEachFrame([&reporter] { reporter.AfterFrame(); });
  for (;;) {
    const std::int64_t before = game.Frames();
    try {
      player.Act();
    } catch (const std::exception&) {
      // As random play goes on after a fault; `soak play` is the one that reports them.
    }
    if (game.Frames() == before) game.Step();
  }
}
