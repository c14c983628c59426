/*
 * Starts the game on spoiled files and gathers what goes wrong as findings. For each number the
 * scratch folder is emptied and a Variant copies a start point's files into it, spoils one and
 * starts a driver there. The same game then passes through the judgement of the file, an
 * expedition that waits for an answer, the town's panels and the resuming of a suspended
 * expedition, in that order, as each step begins where the one before left the game. Random
 * choices follow from the seed and the number.
 */
#include "soak/damaged_saves.h"

#include <chrono>
#include <random>

#include "economy/game_data.h"
#include "engine/scene.h"
#include "options/game_option.h"
#include "platform/files.h"
#include "playtest/driver.h"
#include "playtest/probe.h"
#include "playtest/screen.h"
#include "shell/dialog.h"
#include "soak/damages.h"
#include "soak/folders.h"
#include "soak/starts.h"
#include "soak/watch.h"
#include "tables/ids.h"
#include "tables/scene_names.h"
#include "town/game_main.h"
#include "town/town_ids.h"

namespace {

// Every building and tab that opens a panel, as the town's touches name them.
constexpr const char* kBuildings[] = {Building::kInn,     Building::kTheatre, Building::kWorkshop, Building::kMine,
                                      Building::kWood,    Building::kCloth,   Building::kLeather,  Building::kHerb,
                                      Building::kFood,    Building::kWeapon,  Building::kArmor,    Building::kJewelry,
                                      Building::kGrocery, Building::kShop,    Building::kMerge,    Building::kWarehouse,
                                      TapId::kCurseAltar, TapId::kClassStore, TapId::kShop,        TapId::kBlackMarket};
constexpr const char* kTabs[] = {Tab::kMarket, Tab::kStages, Tab::kQuests, Tab::kStorage};

constexpr int kFramesToLook = 6;

// Seconds of real time that one frame may take, under the sanitizers and a busy machine.
constexpr double kFrameBudget = 5;

// The log lines that a damaged file may bring: the loader's reports and the set-aside notice.
constexpr const char* kLoaderWords[] = {"unreadable",        "the save names", "snapshot",
                                        "cannot be resumed", "cannot convert", "cannot move"};

// Goes by parts of the message, so a new wording in the loader has to be added to the list above,
// or its lines are reported as findings.
bool IsTheLoaders(const std::string& line) {
  return std::ranges::any_of(kLoaderWords, [&](const char* word) { return line.find(word) != std::string::npos; });
}

// The id at the end of a lookup's complaint: "not find: 木剑".
std::string IdAtTheEnd(const std::string& line) {
  // Cuts at the last colon, so an id with colons of its own loses its front: of "a:b|c:1" just "1"
  // is left.
  const std::size_t colon = line.rfind(':');
  if (colon == std::string::npos) return "";
  const std::size_t start = line.find_first_not_of(' ', colon + 1);
  return start == std::string::npos ? "" : line.substr(start);
}

// The loader's own lines, and the lookups that miss an id which the loader has already named as unknown.
std::vector<std::string> Unexpected(const std::vector<std::string>& problems) {
  // The loader's lines are gathered in a pass of their own, so that a lookup is excused wherever
  // in the log the loader named its id.
  std::vector<std::string> named;
  for (const std::string& line : problems) {
    if (IsTheLoaders(line)) named.push_back(line);
  }
  std::vector<std::string> unexpected;
  for (const std::string& line : problems) {
    if (IsTheLoaders(line)) continue;
    const std::string id = IdAtTheEnd(line);
    // An empty id excuses nothing; otherwise a loader's line that ends in a blank or a colon would
    // match it. The form with a colon serves ids cut short by IdAtTheEnd: "1" matches a line that
    // ends in "a:b|c:1".
    const bool known = !id.empty() && std::ranges::any_of(named, [&](const std::string& loader) {
      return loader.ends_with(" " + id) || loader.ends_with(":" + id);
    });
    if (!known) unexpected.push_back(line);
  }
  return unexpected;
}

// One damaged file and the game that is started on it. It refers to the options and the result,
// which must outlive it.
class Variant {
 public:
  // The factor keeps the seeds' ranges apart: seed 1 with variant 5 gives 1000008, and seed 2
  // begins at 2000006.
  Variant(std::int64_t number, const DamagedSavesOptions& options, DamagedSavesResult& result)
      : number_(number), options_(options), result_(result), random_(options.seed * 1000003ull + number) {}

  void Check(const ScratchFolder& folder) {
    // Neighbouring numbers take different start points in turn, and the row begins again after the
    // last.
    const StartPoint point = kStartPoints[number_ % std::size(kStartPoints)];
    CopyFiles(options_.startFiles + "/" + std::string(NameOf(point)), folder.Path());
    // About one variant in ten spoils the options in place of the save. The draw comes before
    // those in Spoil, so moving it or adding another would change what a given number stands for.
    const bool options = random_() % 10 == 0;
    fileName_ = options ? GameOption::kFileName : GameData::kFileName;
    // A start point without this file counts as having an empty one.
    const std::string original = Files::Read(folder.Path(fileName_)).value_or("");
    const Damage damage = Spoil(original, random_);
    WriteFile(folder.Path(fileName_), damage.text);
    // Written before the game starts, so that both texts are there even if the game brings the
    // whole program down.
    if (!options_.keep.empty()) {
      WriteFile(fmt::format("{}/{}.{}", options_.keep, number_, fileName_), damage.text);
      WriteFile(fmt::format("{}/{}.{}.original", options_.keep, number_, fileName_), original);
    }
    // The command that repeats this variant alone. It is set before the game runs because the
    // findings below carry it.
    where_ = fmt::format("soak saves --seed {} --first {} --count 1 ({} of {} in the {} game)", options_.seed, number_,
                         damage.kind, fileName_, NameOf(point));
    Watch::Note("variant " + where_);
    ++result_.byDamage[damage.kind];

    Driver game({.saveDir = folder.Path(), .seed = options_.seed + number_});
    // An exception skips the remaining steps of this variant, but its log and its slowest frame
    // are still examined, and the next variant runs as usual.
    try {
      game.Start();
      game.PassOpening();
      game.Step(kFramesToLook);
      Judge(game, folder, damage.text);
      AnswerWhatWaits(game);
      VisitPanels(game);
      Resume(game, folder, damage.text);
    } catch (const std::exception& error) {
      result_.findings.Add("exception", error.what(), where_);
    }
    for (const std::string& problem : Unexpected(game.TakeProblems())) result_.findings.Add("log", problem, where_);
    if (const double slowest = game.TakeSlowestFrame(); slowest > kFrameBudget) {
      result_.findings.Add("slow", fmt::format("a frame took over {:.0f} s after a damaged load", kFrameBudget),
                           where_ + fmt::format(": {:.1f} s", slowest));
    }
  }

 private:
  // The file loads, or it is moved aside whole and the player hears of it.
  void Judge(Driver& game, const ScratchFolder& folder, const std::string& text) {
    const std::string aside = fileName_ + ".bad";
    const std::optional<std::string> kept = Files::Read(folder.Path(aside));
    if (!kept) {
      ++result_.loaded;
      // The text that the game would write now goes back through the loader's check, so damage
      // that was let in but spoils the next save is noticed here.
      if (GameData::main && !GameData::IsReadable(GameData::SaveText())) {
        result_.findings.Add("resave", "a loaded game saves a file that it cannot load", where_);
      }
      return;
    }
    ++result_.setAside;
    // Compared with the damaged text, not with the original it was made from.
    if (*kept != text) result_.findings.Add("aside", "the file set aside is not the file that was there", where_);
    if (!game.Shows(aside))
      result_.findings.Add("untold", "the player is not told that the save was set aside", where_);
  }

  // Hiding a dialog can bring up the next one, so this goes round until none is left, ten times at
  // most, and then reports the one that keeps returning.
  void CloseAll(Driver& game) {
    for (int tries = 0; tries < 10; ++tries) {
      // A question such as the tutorial's stays until it is answered.
      if (game.TopDialog() == "DialogConfirm") game.Tap("DialogConfirm/ClickNo");
      Dialog::HideAllDialogs();
      game.Step(2);
      // The input lock can outlast the dialogs. Waiting until it is free or another dialog is up
      // keeps the check below from being made too early.
      game.StepUntil([] { return Probe::LockCount() == 0 || !Probe::Dialogs().empty(); });
      if (Probe::Dialogs().empty()) return;
    }
    const std::vector<Dialog*> shown = Dialog::Shown();
    result_.findings.Add("dialog",
                         fmt::format("a dialog shows again however often it is hidden: {} \"{}\"", game.TopDialog(),
                                     shown.empty() ? "" : Screen::TextBelow(shown.back()->GetObject())),
                         where_);
  }

  // Opens the panels through the town's own methods, without taps. What a panel breaks shows as an
  // exception or a log line, both of which Check collects.
  void VisitPanels(Driver& game) {
    if (Scene::ActiveName() != SceneName::kTown || !GameMain::main) {
      result_.findings.Add("scene", "the game is not in the town after the start: " + Scene::ActiveName(), where_);
      return;
    }
    const auto look = [&](const std::string& what) {
      Watch::Note("open " + what);
      game.Step(kFramesToLook);
      CloseAll(game);
    };
    // Dialogs left over from the start would otherwise be taken for those of the first tab.
    CloseAll(game);
    for (const char* tab : kTabs) {
      GameMain::main->ClickUI(tab);
      look(tab);
    }
    for (const char* building : kBuildings) {
      GameMain::main->ClickBuilding(building);
      look(building);
    }
    GameMain::main->ShowOption();
    look("options");
  }

  // A file whose expedition waits at an ending or the revival question is taken up by the town by itself: giving up
  // and closing the gain dialogs leads back to the town.
  void AnswerWhatWaits(Driver& game) {
    // The number of rounds is limited so that an expedition which keeps asking ends in a finding
    // and not in an endless loop.
    for (int answers = 0; answers < 8 && Scene::ActiveName() == SceneName::kExpedition; ++answers) {
      Watch::Note("answer " + game.TopDialog());
      game.StepUntil([] { return Scene::ActiveName() != SceneName::kExpedition || !Probe::Dialogs().empty(); },
                     10 * Driver::kFramesPerSecond);
      const std::string top = game.TopDialog();
      if (top == "DialogGameover") {
        game.Tap("DialogGameover/GiveUp");
      } else if (top == "DialogGain") {
        game.Tap("DialogGain/OK");
      } else if (!top.empty()) {
        // Dialogs without an answer of their own here are simply hidden; the last one shown is the
        // topmost. If none came up in time, the next round waits again.
        Dialog::Shown().back()->Hide();
      }
      game.Step(2);
    }
    if (Scene::ActiveName() == SceneName::kExpedition) {
      result_.findings.Add("answer", "an expedition taken up at the start does not lead back to the town", where_);
    }
    game.Step(kFramesToLook);
  }

  // A suspended expedition resumes, or it hands back to the town, which says why it cannot. The town checks the
  // expedition before it saves, so a file whose expedition cannot be resumed is kept as it was at the start.
  void Resume(Driver& game, const ScratchFolder& folder, const std::string& text) {
    // Without a suspended expedition there is nothing to resume.
    if (!GameMain::main || !GameData::main->inbattle) return;
    Watch::Note("resume");
    // Has to be read before the taps, because a failed resume can set the file aside itself, and
    // afterwards the two cases could not be told apart.
    const bool alreadyAside = Files::Read(folder.Path(fileName_ + ".bad")).has_value();
    game.Tap("ContinueStage");
    game.Tap("DialogConfirm/ClickYes");
    game.Step(2);
    if (Scene::ActiveName() == SceneName::kExpedition) return;  // Resumed.
    // The alert must be the sole dialog, so the wait also covers the time in which the question
    // that was just answered goes away.
    game.StepUntil([] { return Probe::Dialogs().size() == 1 && Probe::Dialogs().front() == "DialogAlert"; });
    if (GameData::main->inbattle) result_.findings.Add("resume", "a snapshot that cannot be resumed stays", where_);
    // The copy dates from the start and Judge has dealt with it.
    if (alreadyAside) return;
    // A missing file compares unequal to the text, so it is reported here as well.
    if (Files::Read(folder.Path(fileName_ + ".bad")) != text) {
      result_.findings.Add("aside", "a file with a broken snapshot is not kept as it was", where_);
    } else if (!game.Shows(fileName_ + ".bad")) {
      result_.findings.Add("untold", "the player is not told where the file with the broken snapshot is", where_);
    }
  }

  std::int64_t number_;
  const DamagedSavesOptions& options_;
  DamagedSavesResult& result_;
  std::mt19937_64 random_;
  // The one file that was spoiled, the save or the options; the name of the copy set aside is this
  // with ".bad" added.
  std::string fileName_;
  std::string where_;
};

}  // namespace

DamagedSavesResult CheckDamagedSaves(const DamagedSavesOptions& options) {
  Watch::Start();
  DamagedSavesResult result;
  const auto started = std::chrono::steady_clock::now();
  const ScratchFolder folder;
  // With first 10 and count 3 this runs 10, 11 and 12.
  for (std::int64_t number = options.first; number < options.first + options.count; ++number) {
    // A ".bad" file from the variant before would be taken for this one's, so the folder is
    // emptied first. The earlier driver is gone by then, as it lives inside Check.
    folder.Clear();
    Variant(number, options, result).Check(folder);
    ++result.variants;
  }
  result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  return result;
}
