#include "soak/damaged_saves.h"

#include <chrono>
#include <random>

#include "economy/game_data.h"
#include "engine/scene.h"
#include "options/game_option.h"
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

// The log lines that a damaged file may bring: the loader's reports and the set-aside notice.
constexpr const char* kLoaderWords[] = {"unreadable",        "the save names", "snapshot",
                                        "cannot be resumed", "cannot convert", "cannot move"};

// A lookup that misses an id which the damage brought in is the tables' ordinary answer to an unknown id.
bool NamesANewId(const std::string& line, const std::string& original, const std::string& damaged) {
  const std::size_t colon = line.rfind(':');
  if (colon == std::string::npos) return false;
  const std::size_t start = line.find_first_not_of(' ', colon + 1);
  if (start == std::string::npos) return false;
  const std::string id = line.substr(start);
  return damaged.find(id) != std::string::npos && original.find(id) == std::string::npos;
}

bool IsAboutTheFile(const std::string& line, const std::string& original, const std::string& damaged) {
  return NamesANewId(line, original, damaged) ||
         std::ranges::any_of(kLoaderWords, [&](const char* word) { return line.find(word) != std::string::npos; });
}

class Variant {
 public:
  Variant(std::int64_t number, const DamagedSavesOptions& options, DamagedSavesResult& result)
      : number_(number), options_(options), result_(result), random_(options.seed * 1000003ull + number) {}

  void Check(const ScratchFolder& folder) {
    const StartPoint point = kStartPoints[number_ % std::size(kStartPoints)];
    CopyFiles(options_.startFiles + "/" + std::string(NameOf(point)), folder.Path());
    const bool options = random_() % 10 == 0;
    fileName_ = options ? GameOption::kFileName : GameData::kFileName;
    const std::string original = ReadFile(folder.Path(fileName_)).value_or("");
    const Damage damage = Spoil(original, random_);
    WriteFile(folder.Path(fileName_), damage.text);
    where_ = fmt::format("soak saves --seed {} --first {} --count 1 ({} of {} in the {} game)", options_.seed, number_,
                         damage.kind, fileName_, NameOf(point));
    Watch::Note("variant " + where_);
    ++result_.byDamage[damage.kind];

    Driver game({.saveDir = folder.Path(), .seed = options_.seed + number_});
    try {
      game.Start();
      game.PassOpening();
      game.Step(kFramesToLook);
      Judge(game, folder, damage.text);
      VisitPanels(game);
      Resume(game);
    } catch (const std::exception& error) {
      result_.findings.Add("exception", error.what(), where_);
    }
    for (const std::string& problem : game.TakeProblems()) {
      if (!IsAboutTheFile(problem, original, damage.text)) result_.findings.Add("log", problem, where_);
    }
    if (const double slowest = game.TakeSlowestFrame(); slowest > 2) {
      result_.findings.Add("slow", "a frame took over 2 s after a damaged load",
                           where_ + fmt::format(": {:.1f} s", slowest));
    }
  }

 private:
  // The file loads, or it is moved aside whole and the player hears of it.
  void Judge(Driver& game, const ScratchFolder& folder, const std::string& text) {
    const std::string aside = fileName_ + ".bad";
    const std::optional<std::string> kept = ReadFile(folder.Path(aside));
    if (!kept) {
      ++result_.loaded;
      if (GameData::main && !GameData::IsReadable(GameData::SaveText())) {
        result_.findings.Add("resave", "a loaded game saves a file that it cannot load", where_);
      }
      return;
    }
    ++result_.setAside;
    if (*kept != text) result_.findings.Add("aside", "the file set aside is not the file that was there", where_);
    if (!game.Shows(aside))
      result_.findings.Add("untold", "the player is not told that the save was set aside", where_);
  }

  void CloseAll(Driver& game) {
    for (int tries = 0; tries < 10; ++tries) {
      // A question such as the tutorial's stays until it is answered.
      if (game.TopDialog() == "DialogConfirm") game.Tap("DialogConfirm/ClickNo");
      Dialog::HideAllDialogs();
      game.Step(2);
      game.StepUntil([] { return Probe::LockCount() == 0 || !Probe::Dialogs().empty(); });
      if (Probe::Dialogs().empty()) return;
    }
    const std::vector<Dialog*> shown = Dialog::Shown();
    result_.findings.Add("dialog",
                         fmt::format("a dialog shows again however often it is hidden: {} \"{}\"", game.TopDialog(),
                                     shown.empty() ? "" : Screen::TextBelow(shown.back()->GetObject())),
                         where_);
  }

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

  // A suspended expedition resumes, or the town says why it cannot.
  void Resume(Driver& game) {
    if (!GameMain::main || !GameData::main->inbattle) return;
    Watch::Note("resume");
    game.Tap("ContinueStage");
    game.Tap("DialogConfirm/ClickYes");
    game.Step(3 * Driver::kFramesPerSecond);
  }

  std::int64_t number_;
  const DamagedSavesOptions& options_;
  DamagedSavesResult& result_;
  std::mt19937_64 random_;
  std::string fileName_;
  std::string where_;
};

}  // namespace

DamagedSavesResult CheckDamagedSaves(const DamagedSavesOptions& options) {
  Watch::Start();
  DamagedSavesResult result;
  const auto started = std::chrono::steady_clock::now();
  const ScratchFolder folder;
  for (std::int64_t number = options.first; number < options.first + options.count; ++number) {
    folder.Clear();
    Variant(number, options, result).Check(folder);
    ++result.variants;
  }
  result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  return result;
}
