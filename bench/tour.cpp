// Makes the late game that the window benchmarks start from, and plans the player's visit to every panel and a dungeon
// as taps that bench/run gives the real window.
//
//   tour DATA_FOLDER
//
// It saves a late game with a full storage and an expedition left half-way in DATA_FOLDER, starts it again as the
// program would, and plays the visit through the playtest driver: every panel that the town's screen offers, then the
// expedition resumed. It prints the plan as JSON: [{"after": seconds, "tap": [x, y]}, ...], in the pixels of a
// 720 × 1280 window, origin top left, each after so many seconds of the game's clock: the first after the first frame.

#include <algorithm>
#include <cstdlib>
#include <iostream>

#include "combat/stage.h"
#include "economy/game_data.h"
#include "economy/storage.h"
#include "game/bench_game.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "playtest/screen.h"
#include "shell/widgets/hero_info_ctrl.h"

namespace {

constexpr float kLeast = 1.2f;  // Seconds after a tap.

class Tour {
 public:
  explicit Tour(BenchGame& game) : game_(game), last_(Clock::Now()) {}

  // Taps the first match that a finger reaches now, and waits; false when there is none.
  bool Tap(std::string_view path, float then = kLeast) {
    for (Object* match : Screen::Named(path)) {
      if (TapObject(*match, then)) return true;
    }
    return false;
  }

  bool TapObject(Object& object, float then = kLeast) {
    const std::optional<Vec2> point = Screen::TouchPoint(object);
    if (point) TapAt(*point, then);
    return point.has_value();
  }

  void TapAt(Vec2 point, float then = kLeast) {
    const double now = Clock::Now();
    plan_.push_back(
        fmt::format(R"({{"after": {:.2f}, "tap": [{:.0f}, {:.0f}]}})", now - last_, point.x, kScreen.h - point.y));
    last_ = now;
    game_.TapAt(point);
    game_.StepSeconds(then);
  }

  void CloseDialogs() {
    for (int tries = 0; tries < 4 && !game_.TopDialog().empty(); ++tries) {
      if (!Tap(game_.TopDialog() + "/Hide")) Tap(game_.TopDialog() + "/ClickNo");
    }
  }

  std::string Plan() const {
    std::string text = "[";
    for (std::size_t i = 0; i < plan_.size(); ++i) text += (i ? ",\n " : "") + plan_[i];
    return text + "]\n";
  }

 private:
  BenchGame& game_;
  Clock::LocalTime last_;
  std::vector<std::string> plan_;
};

// The window's visit resumes an expedition rather than hire one, since the candidates that it would be offered are
// chance's: the party is hired here, sent to the next stage and brought back at once, which saves the run.
void LeaveAnExpedition(BenchGame& game) {
  for (const char* seen : {"show_battle_guide", "low_hp_warning", "move_alert_with_monster"})
    GameData::SetFlag(seen, 1);
  game.HireForNextStage();
  for (int picked = 0; picked < 4; ++picked) {
    const std::vector<Object*> cards = Screen::Where([](const Object& object) {
      const HeroInfoCtrl* card = object.Get<HeroInfoCtrl>();
      return card && !card->bSelected;
    });
    if (cards.empty()) throw Driver::Failure("too few candidates");
    game.Tap(*cards.front());
  }
  game.Tap("DialogFormTeam/Go");
  if (game.TopDialog() == "DialogConfirm") game.Tap("DialogConfirm/ClickYes");
  game.StepUntil([] { return Scene::ActiveName() == SceneName::kExpedition && Stage::currentStage; });
  game.Settle();
  game.Tap("TempLeave");
  game.Tap("DialogConfirm/ClickYes");
  game.StepUntil([] { return Scene::ActiveName() == SceneName::kTown; });
  game.Settle();
  if (!GameData::main->inbattle) throw Driver::Failure("the expedition was not kept");
}

std::vector<std::string> PanelButtons() {
  std::vector<std::string> paths;
  for (Object* button : Screen::Where([](const Object& object) {
         const std::string& name = object.name;
         return Screen::TakesTouches(object) &&
                (name.starts_with("ClickUI:") || name.starts_with("building:") || name == "ShowOption");
       })) {
    if (Screen::TouchPoint(*button)) paths.push_back(button->name);
  }
  return paths;
}

}  // namespace

int main(int count, char** arguments) {
  if (count != 2) {
    std::cerr << "usage: tour DATA_FOLDER\n";
    return EXIT_FAILURE;
  }
  BenchGame game("tour");
  try {
    Files::SetDataFolder(arguments[1]);
    game.StartLateTown();
    game.FillStorage();
    // Fame wanes with the clock, and near its top the stage's menu offers more: half of it stays clear of that.
    GameData::main->fame = GameHelper::GetFameMax() / 2;
    LeaveAnExpedition(game);

    game.Restart();
    Tour tour(game);  // From the first frame.
    game.StepUntil([&] { return game.Has("goTextPrompt"); });
    tour.TapAt(kScreen.Centre(), 3);
    game.StepUntil([] { return Scene::ActiveName() == SceneName::kTown; });
    game.Settle();
    tour.CloseDialogs();

    for (const std::string& panel : PanelButtons()) {
      tour.Tap(panel, 2);
      tour.CloseDialogs();
    }

    tour.Tap("ContinueStage");
    tour.Tap("DialogConfirm/ClickYes", 8);
    if (Scene::ActiveName() != SceneName::kExpedition) {
      std::cerr << tour.Plan();
      throw Driver::Failure("the party did not set out; top dialog: " + game.TopDialog());
    }
    std::cout << tour.Plan();
  } catch (const Driver::Failure& failure) {
    std::cerr << "tour: " << failure.what() << '\n';
    for (const std::string& problem : game.TakeProblems()) std::cerr << "  " << problem << '\n';
    return EXIT_FAILURE;
  }
}
