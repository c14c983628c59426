// Makes the late game that the window benchmarks start from, and plans the player's visit to every panel and a dungeon
// as taps that bench/run gives the real window.
//
//   tour DATA_FOLDER
//
// It saves a late game with a full storage in DATA_FOLDER, starts it again as the program would, and plays the visit
// through the playtest driver. It prints the plan as JSON: [{"after": seconds, "tap": [x, y]}, ...], in the pixels of a
// 720 × 1280 window, origin top left, each after so many seconds of the game's clock: the first after the first frame.

#include <algorithm>
#include <cstdlib>
#include <iostream>

#include "economy/game_data.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "game/bench_game.h"
#include "playtest/probe.h"
#include "playtest/screen.h"
#include "shell/widgets/hero_info_ctrl.h"
#include "tables/lang_helper.h"
#include "town/stages/stage_button.h"
#include "town/team/dialog_form_team.h"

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
    plan_.push_back(fmt::format(R"({{"after": {:.2f}, "tap": [{:.0f}, {:.0f}]}})", now - last_, point.x,
                                kScreen.h - point.y));
    last_ = now;
    game_.TapAt(point);
    game_.StepSeconds(then);
  }

  // Drags the stage list until the stage's entry can be tapped, and taps it.
  void TapStage(int stageId) {
    for (int drags = 0; drags < 8; ++drags) {
      for (Object* entry : Screen::Named("DialogSelectStage/StageButton")) {
        if (entry->Get<StageButton>()->stageId == stageId && TapObject(*entry)) return;
      }
      const Rect list = game_.Find("DialogSelectStage/goScroll").VisibleRect();
      Drag(list.Centre() + Vec2{0, -list.h / 4}, list.Centre() + Vec2{0, list.h / 4});
    }
    throw Driver::Failure("the stage list has no entry for stage " + std::to_string(stageId));
  }

  // A finger rests on `from`, slides to `to` in a tenth of a second, rests, and lifts.
  void Drag(Vec2 from, Vec2 to) {
    constexpr int kMoves = 3;
    constexpr int kRests = 9;
    const double now = Clock::Now();
    plan_.push_back(fmt::format(R"({{"after": {:.2f}, "drag": [{:.0f}, {:.0f}, {:.0f}, {:.0f}]}})", now - last_, from.x,
                                kScreen.h - from.y, to.x, kScreen.h - to.y));
    last_ = now;
    game_.Down(from);
    for (int move = 1; move <= kMoves; ++move) game_.Move(Lerp(from, to, static_cast<float>(move) / kMoves));
    game_.Step(kRests);
    game_.Up();
    game_.StepSeconds(kLeast);
  }

  // A longer wait after the latest tap.
  void Wait(float seconds) {
    game_.StepSeconds(seconds);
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
    GameData::Save();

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

    tour.Tap("ClickUI:stage");
    tour.TapStage(GameData::main->stageDone + 1);
    for (Object* option : Screen::Showing(LangHelper::GetString("form_fight"))) tour.TapObject(*option);
    tour.Tap("DialogGuide/Hide");
    tour.Tap("DialogFormTeam/FormTeam");
    game.StepUntil([] { return DialogFormTeam::main->state() == DialogFormTeam::FormState::choosing; });
    tour.Wait(1);
    tour.Tap("DialogFormTeam/He");
    for (int picked = 0, drags = 0; picked < 4;) {
      const std::vector<Object*> cards = Screen::Where([](const Object& object) {
        const HeroInfoCtrl* card = object.Get<HeroInfoCtrl>();
        return card && !card->bSelected && Screen::TouchPoint(object);
      });
      if (!cards.empty()) {
        tour.TapObject(*cards.front());
        ++picked;
        continue;
      }
      if (++drags > 12) throw Driver::Failure("no candidate left to pick");
      const Rect list = game.Find("DialogFormTeam/goHeroScroll").VisibleRect();
      tour.Drag(list.Centre() + Vec2{0, list.h / 4}, list.Centre() + Vec2{0, -list.h / 4});
    }
    tour.Tap("DialogFormTeam/Go", 2);
    tour.Tap("ClickYes", 8);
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
