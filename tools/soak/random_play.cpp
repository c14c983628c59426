/*
 * Plays the game with seeded random actions and gathers what goes wrong. RandomPlay fills a
 * scratch folder, starts a Driver on it and loops: Player takes one action, then Inspector reads
 * the log, the slowest frame and the input lock. A stuck game, a thrown error or the regular
 * interval leads to a restart from the same folder. Player's choices come from one generator, so
 * adding, dropping or reordering a draw changes the later actions of a seed. RandomPlayer lends
 * the same Player to callers that run the game themselves.
 */
#include "soak/random_play.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <random>

#include "combat/interaction.h"
#include "combat/stage.h"
#include "economy/game_data.h"
#include "engine/scene.h"
#include "engine/ui/input_field.h"
#include "expedition/battle_main.h"
#include "options/game_option.h"
#include "platform/files.h"
#include "playtest/driver.h"
#include "playtest/probe.h"
#include "playtest/screen.h"
#include "shell/dialog.h"
#include "shell/widgets/hero_info_ctrl.h"
#include "soak/folders.h"
#include "soak/watch.h"
#include "tables/scene_names.h"
#include "town/team/dialog_form_team.h"

namespace {

// The seed chooses the language, so that every language is played and a run can be met again.
std::string LanguageOf(std::uint64_t seed) {
  // Neighbouring seeds get different languages: with three entries, seed 7 gives 7 % 3 = 1, the
  // second. Reordering the list changes what a known seed plays.
  static constexpr const char* kLanguages[] = {Lang::kSimplified, Lang::kTraditional, Lang::kEnglish};
  return kLanguages[seed % std::size(kLanguages)];
}

// Picks from what the screen shows at that moment, so a seed repeats its actions as long as the
// game reacts the same way. One action may run many frames and may throw half-way.
class Player {
 public:
  // The product wraps as unsigned arithmetic does, which is harmless for a seed. Both references
  // are kept, so the options and the game must outlive the player.
  Player(const RandomPlayOptions& options, Driver& game)
      : options_(options), game_(game), random_(options.seed * 0x9E3779B97F4A7C15ull + 17) {}

  void Act() {
    // Without a focused field && stops before Chance, so no number is drawn.
    if (InputField::Focused() && Chance(0.3)) return Type();
    if (Scene::ActiveName() == SceneName::kTown && Chance(0.01)) return SetOut();
    const int roll = Between(0, 99);
    // The bounds add up: of 100 rolls, 50 tap a target, 8 tap anywhere, 12 drag, 3 press, 18 wait
    // and 9 move the clock. A roll of 72 is a press, 73 a wait.
    if (roll < 50) return TapSomething();
    if (roll < 58) return TapAnywhere();
    if (roll < 70) return DragSomewhere();
    if (roll < 73) return Press();
    if (roll < 91) return Idle();
    // With this option a jump drawn in the middle of a turn becomes a wait, which passes frames so
    // that the turn can go on.
    if (options_.jumpOnlySettled && Scene::ActiveName() == SceneName::kExpedition && BattleMain::main &&
        !BattleMain::main->IsSettled())
      return Idle();
    return JumpTheClock();
  }

  std::string Where() const {
    // The frame count is the one reached so far, so a run with the same options that stops there
    // still includes the last action. If that action went from frame 500 to 540, the line says
    // 540, and RandomPlay's test 500 < 540 lets it start again.
    return fmt::format("--from {} --seed {} --frames {} ({} in {}, {})", NameOf(options_.from), options_.seed,
                       game_.Frames(), Scene::ActiveName(), LanguageOf(options_.seed), last_);
  }

 private:
  bool Chance(double p) { return std::bernoulli_distribution(p)(random_); }
  // Both ends can come up, and low must not exceed high, so callers that index a list check first
  // that it is not empty.
  int Between(int low, int high) { return std::uniform_int_distribution(low, high)(random_); }
  float Coordinate(float high) { return std::uniform_real_distribution(0.0f, high)(random_); }
  // Braces evaluate from left to right, so x is drawn before y on every compiler.
  Vec2 AnyPoint() { return {Coordinate(kScreen.w), Coordinate(kScreen.h)}; }

  void Note(std::string action) {
    // Called before the action is carried out, so that Where names the right one even if it
    // throws. The frame in the log is the one where the action starts.
    last_ = action;
    Watch::Note(fmt::format("frame {}: {}", game_.Frames(), action));
  }

  // Callers dereference TouchPoint without asking again. That holds because no frame runs between
  // this list and the touch.
  std::vector<Object*> Targets() const {
    return Screen::Where(
        [](const Object& object) { return Screen::TakesTouches(object) && Screen::TouchPoint(object); });
  }

  // Mostly within the topmost dialog, so that play goes deeper than its first screen.
  void TapSomething() {
    std::vector<Object*> targets = Targets();
    const std::vector<Dialog*> shown = Dialog::Shown();
    // In an expedition with no dialog open, half of the taps take a cell worth tapping, a quarter
    // (half of the other half) any cell of the floor, and the rest any target.
    if (shown.empty() && Scene::ActiveName() == SceneName::kExpedition && Chance(0.5)) {
      // When no such cell is found, the full list stays, and the branches below are not tried.
      if (Object* cell = CellAPlayerWouldTap()) targets = {cell};
    } else if (shown.empty() && Scene::ActiveName() == SceneName::kExpedition && Chance(0.5)) {
      // The floor's cells, as a player of a dungeon taps little else.
      std::vector<Object*> cells;
      for (Object* target : targets) {
        if (target->name.starts_with("cell:")) cells.push_back(target);
      }
      if (!cells.empty()) targets = std::move(cells);
    } else if (!shown.empty() && Chance(0.75)) {
      // Each narrowing is kept only if something is left in it, so a dialog without touchable
      // parts falls back to the whole screen.
      std::vector<Object*> inDialog;
      for (Object* target : targets) {
        if (Screen::IsWithin(*target, shown.back()->GetObject())) inDialog.push_back(target);
      }
      if (!inDialog.empty()) targets = std::move(inDialog);
    }
    // A screen may have no target at all, as during a transition, and then Between would get an
    // upper end of -1.
    if (targets.empty()) return TapAnywhere();
    Object& target = *targets[Between(0, static_cast<int>(targets.size()) - 1)];
    Note("tap " + target.Path());
    game_.TapAt(*Screen::TouchPoint(target));
  }

  // The way to a dungeon, which random taps seldom find: a stage from the list, four of the candidates, and off.
  // It gives up wherever the game does not let it on, as when money is short.
  void SetOut() {
    // Noted once for the whole sequence, so a fault in any of its steps is reported under "set
    // out".
    Note("set out");
    try {
      game_.Tap("ClickUI:stage");
      const std::vector<Object*> stages = Screen::Named("DialogSelectStage/StageButton");
      if (stages.empty()) return;
      // Picks among the first eight stages at most: with 20 buttons the index runs from 0 to 7,
      // with 3 from 0 to 2.
      game_.Tap(*stages[Between(0, static_cast<int>(std::min<std::size_t>(stages.size(), 8)) - 1)]);
      const std::vector<Object*> choices = Screen::Named("DialogSelect/DialogSelectItem");
      if (choices.empty()) return;
      game_.Tap(*choices[Between(0, static_cast<int>(choices.size()) - 1)]);
      // The guide may lie over the selection, and the next tap must reach what is beneath it.
      if (game_.TopDialog() == "DialogGuide") game_.Tap("DialogGuide/Hide");
      game_.Tap("DialogFormTeam/FormTeam");
      // The cards can be picked only once team forming has reached its choosing state, so this
      // waits up to 30 seconds of game frames for it.
      game_.StepUntil([] { return DialogFormTeam::main->state() == DialogFormTeam::FormState::choosing; },
                      30 * Driver::kFramesPerSecond);
      for (int picked = 0; picked < 4; ++picked) {
        // The cards are looked up anew for each pick, since the tap before runs the game and may
        // have changed them.
        std::vector<Object*> cards = Screen::Named("DialogFormTeam/HeroInfoCtrl");
        // A second tap on a chosen hero could undo the choice, so the selected ones are left out.
        std::erase_if(cards, [](Object* card) { return card->Get<HeroInfoCtrl>()->bSelected; });
        // With fewer than four candidates the party goes as it is.
        if (cards.empty()) break;
        game_.Tap(*cards[Between(0, static_cast<int>(cards.size()) - 1)]);
      }
      game_.Tap("DialogFormTeam/Go");
      if (game_.TopDialog() == "DialogConfirm") game_.Tap("DialogConfirm/ClickYes");
    } catch (const Driver::Failure& failure) {
      // Whatever dialogs are open stay open, and random play goes on from there. Other exceptions
      // pass through to the caller.
      Note(std::string("set out: gave up: ") + failure.what());
    }
  }

  // A monster within reach, an object not yet used, the open exit, or ground not yet walked, as a player goes on.
  Object* CellAPlayerWouldTap() {
    if (!Stage::currentStage) return nullptr;
    const MapData::Cells reach = Stage::currentStage->mapData.GetMapUnitMelee();
    const auto unused = [](const MapData::MapUnit& cell) {
      // HasInteraction comes first because it guards the pointer that follows.
      return cell.HasInteraction() && cell.interaction->interactionState == Interaction::InteractionState::beforeinter;
    };
    // In order of priority: a later wish is looked at only if the earlier ones gave no cell that
    // can be tapped.
    const std::function<bool(const MapData::MapUnit&)> wishes[] = {
        [](const MapData::MapUnit& cell) { return !cell.IsHidden() && cell.HasMonster(); },
        unused,
        [](const MapData::MapUnit& cell) { return cell.Holds(InteractionId::kExit); },
        [](const MapData::MapUnit& cell) { return cell.fogState == FogState::seen && !cell.HasMonster(); },
    };
    for (const auto& wish : wishes) {
      std::vector<const MapData::MapUnit*> cells;
      for (const MapData::MapUnit* cell : reach) {
        if (wish(*cell)) cells.push_back(cell);
      }
      if (cells.empty()) continue;
      const MapData::MapUnit& cell = *cells[Between(0, static_cast<int>(cells.size()) - 1)];
      const std::vector<Object*> found = Screen::Named(fmt::format("cell:{},{}", cell.x, cell.y));
      // If the drawn cell has no object on screen or cannot be touched, the search moves on to the
      // next wish, not to another cell of the same one.
      if (!found.empty() && Screen::TouchPoint(*found.front())) return found.front();
    }
    return nullptr;
  }

  void TapAnywhere() {
    const Vec2 point = AnyPoint();
    // The height is printed from the opposite edge of the screen, while the tap uses the point as
    // it is. The same holds for drags and presses.
    Note(fmt::format("tap at {:.0f},{:.0f}", point.x, kScreen.h - point.y));
    game_.TapAt(point);
  }

  // From a control more often than not, since lists are what drags are for.
  void DragSomewhere() {
    const std::vector<Object*> targets = Targets();
    // The emptiness test must stay before the draw, as it keeps Between from an empty range.
    const Vec2 from = !targets.empty() && Chance(0.7)
                          ? *Screen::TouchPoint(*targets[Between(0, static_cast<int>(targets.size()) - 1)])
                          : AnyPoint();
    // The relative drag is mostly vertical: up to 100 sideways and 600 up or down. Draws of 150
    // and 200 give an offset of +50 and -400. The end may lie outside the screen.
    const Vec2 to = Chance(0.5) ? AnyPoint() : from + Vec2{Coordinate(200) - 100, Coordinate(1200) - 600};
    Note(fmt::format("drag {:.0f},{:.0f} to {:.0f},{:.0f}", from.x, kScreen.h - from.y, to.x, kScreen.h - to.y));
    if (Chance(0.5)) return game_.Drag(from, to);
    // A flick: lifted while moving, so that the list coasts.
    game_.Down(from);
    game_.Move(Lerp(from, to, 0.5f));
    game_.Move(to);
    game_.Up();
  }

  void Press() {
    const Vec2 point = AnyPoint();
    const int frames = Between(5, 90);
    Note(fmt::format("press {:.0f},{:.0f} for {} frames", point.x, kScreen.h - point.y, frames));
    game_.Down(point);
    game_.Step(frames);
    game_.Up();
  }

  void Type() {
    // Texts that tend to upset input handling: spaces, Chinese and full-width characters, quotes,
    // backslashes and braces that need escaping in JSON, and fifty digits in a row.
    static constexpr const char* kTexts[] = {"",
                                             "player1",
                                             "玩家",
                                             "a b",
                                             "' OR 1=1 --",
                                             "\\\"}{",
                                             "ｘ",
                                             "01234567890123456789012345678901234567890123456789"};
    const std::string text = kTexts[Between(0, std::size(kTexts) - 1)];
    Note("type " + text);
    game_.Type(text);
  }

  void Idle() {
    static constexpr int kSpans[][2] = {{1, 10}, {10, 90}, {90, 600}, {1800, 9000}};
    const int roll = Between(0, 99);
    // Half of the waits take the first span, 35 of 100 the second, 14 the third and 1 the longest.
    // A roll of 85 gives span 2, so 90 to 600 frames.
    const int span = roll < 50 ? 0 : roll < 85 ? 1 : roll < 99 ? 2 : 3;
    const int frames = Between(kSpans[span][0], kSpans[span][1]);
    Note(fmt::format("wait {} frames", frames));
    game_.Step(frames);
  }

  // Mostly forwards, as time passes while the game is closed; now and then back, as a clock set wrong and mended.
  void JumpTheClock() {
    static constexpr double kReaches[] = {60, 3600, 86400, 30 * 86400, 400 * 86400, 3650 * 86400};
    // The reach is drawn before the distance so that short jumps get their share. A single draw
    // over ten years would hardly ever give less than a day.
    const double reach = kReaches[Between(0, std::size(kReaches) - 1)];
    const double seconds = std::uniform_real_distribution(1.0, reach)(random_) * (Chance(0.25) ? -1 : 1);
    Note(fmt::format("move the clock by {:.0f} s", seconds));
    game_.Skip(seconds);
    // One frame at the new time, so that what the jump sets off is seen by the check after this
    // action and not blamed on the next.
    game_.Step();
  }

  const RandomPlayOptions& options_;
  Driver& game_;
  std::mt19937_64 random_;
  std::string last_;
};

// What a player would see go wrong, and what the log tells of it.
class Inspector {
 public:
  // Findings belong to the caller and are filled in place.
  Inspector(const RandomPlayOptions& options, Driver& game, Findings& findings)
      : options_(options), game_(game), findings_(findings) {}

  // True when the game is stuck and must be started again.
  bool Check(const std::string& where) {
    for (const std::string& problem : game_.TakeProblems()) {
      if (findings_.Add("log", problem, where)) Watch::PrintRecent("new fault: " + problem);
    }
    // The measured time goes into the place, not into the text of the finding, so that slow frames
    // of one scene share one text.
    if (const double slowest = game_.TakeSlowestFrame(); slowest > options_.frameBudget) {
      findings_.Add("slow", fmt::format("a frame in {} took over {:.0f} s", Scene::ActiveName(), options_.frameBudget),
                    where + fmt::format(" took {:.1f} s", slowest));
    }
    // A lock under an open dialog is normal, so either condition ends the count.
    if (Probe::LockCount() == 0 || !Probe::Dialogs().empty()) {
      lockedSince_ = -1;
      return false;
    }
    if (lockedSince_ < 0) lockedSince_ = game_.Frames();
    // Counted from the first check that saw the lock. With 600 lock frames and a first sight at
    // frame 1000, frame 1600 still passes and 1601 is reported.
    if (game_.Frames() - lockedSince_ <= options_.lockFrames) return false;
    findings_.Add("lock",
                  fmt::format("the input lock held with no dialog for {} s in {}",
                              options_.lockFrames / Driver::kFramesPerSecond, Scene::ActiveName()),
                  where);
    // The restarted game begins a count of its own.
    lockedSince_ = -1;
    return true;
  }

  // A start from the files must take up the game where it was saved, never set the file aside.
  void CheckRestart(const std::string& folder, const std::string& where) {
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
      const std::string name = file.path().filename();
      if (name.find(".bad") != std::string::npos) findings_.Add("restart", "the save was set aside: " + name, where);
    }
  }

 private:
  const RandomPlayOptions& options_;
  Driver& game_;
  Findings& findings_;
  // Frame at which the lock was first seen held, or -1 while it is not.
  std::int64_t lockedSince_ = -1;
};

// As a player who switched language in the options panel would have the options file.
void ChooseLanguageOf(const std::string& folder, const std::string& language) {
  const std::string path = folder + "/" + GameOption::kFileName;
  // Parsing without exceptions turns broken text into a discarded value, which is no object and is
  // replaced below. A missing file counts as an empty object, and other options already in the
  // file are kept.
  nlohmann::ordered_json options = nlohmann::ordered_json::parse(Files::Read(path).value_or("{}"), nullptr, false);
  if (!options.is_object()) options = nlohmann::ordered_json::object();
  options["lang"] = language;
  WriteFile(path, options.dump());
}

}  // namespace

// Gives the class that the header declares a body, while Player itself stays local to this file.
class RandomPlayer::Impl : public Player {
 public:
  using Player::Player;
};

// Impl gets the member copy, not the parameter, because Player keeps a reference. The copy must be
// declared before impl_ so that it exists by then.
RandomPlayer::RandomPlayer(const RandomPlayOptions& options, Driver& game)
    : options_(options), impl_(std::make_unique<Impl>(options_, game)) {}

// Defined here, where Impl is complete, as unique_ptr needs for deleting it.
RandomPlayer::~RandomPlayer() = default;

void RandomPlayer::Act() { impl_->Act(); }

std::string RandomPlayer::Where() const { return impl_->Where(); }

void ChooseLanguage(const std::string& folder, std::uint64_t seed) { ChooseLanguageOf(folder, LanguageOf(seed)); }

void BeginPlay(Driver& game, StartPoint from) {
  game.PassOpening();
  // The start point alone is not enough: the loaded game must still be in battle for there to be
  // an expedition to take up.
  if (from == StartPoint::expedition && GameData::main->inbattle) TakeUpExpedition(game);
}

void TakeUpExpedition(Driver& game) {
  // An ending left at its gain dialog is taken up by the town by itself.
  game.Step();
  if (Scene::ActiveName() == SceneName::kExpedition) return;
  // What the town shows first: the tutorial's steps, a notice.
  for (int shown = 0; shown < 8 && !game.CanTap("ContinueStage"); ++shown) {
    const std::string top = game.TopDialog();
    if (top.empty()) break;
    game.Tap(top + "/Hide");
  }
  game.Tap("ContinueStage");
  game.Tap("DialogConfirm/ClickYes");
  game.StepUntil([] { return Scene::ActiveName() == SceneName::kExpedition; });
}

RandomPlayResult RandomPlay(const RandomPlayOptions& options) {
  RandomPlayResult result;
  // Declared before the game, so that it is destroyed after it.
  const ScratchFolder folder;
  if (!options.startFiles.empty()) CopyFiles(options.startFiles, folder.Path());
  // Must follow the copying, which may bring an options file with another language.
  ChooseLanguage(folder.Path(), options.seed);
  Watch::Start();
  const auto started = std::chrono::steady_clock::now();

  Driver game({.saveDir = folder.Path(), .seed = options.seed});
  Player player(options, game);
  Inspector inspector(options, game, result.findings);
  game.Start();
  // Outside the try below, so a failure to begin ends the run with an exception and is no finding.
  BeginPlay(game, options.from);
  std::int64_t nextRestart = options.restartFrames;
  while (game.Frames() < options.frames) {
    bool stuck = false;
    try {
      const std::int64_t before = game.Frames();
      // Taken before the action, which may change the scene. Its frames all count for the scene
      // where it began.
      const std::string scene = Scene::ActiveName();
      player.Act();
      ++result.actions;
      result.framesInScene[scene] += game.Frames() - before;
      for (const std::string& dialog : Probe::Dialogs()) result.dialogsSeen.insert(dialog);
      stuck = inspector.Check(player.Where());
    } catch (const std::exception& error) {
      result.findings.Add("exception", error.what(), player.Where());
      // After an exception the state of the screen is unknown, so play goes on from a fresh start.
      stuck = true;
    }
    if (stuck || game.Frames() >= nextRestart) {
      // Counted from now, so an early restart also moves the regular one: with 10,000 frames
      // between, a game stuck at 12,300 is next due at 22,300.
      nextRestart = game.Frames() + options.restartFrames;
      ++result.restarts;
      Watch::Note("restart");
      game.Restart();
      try {
        game.PassOpening();
      } catch (const std::exception& error) {
        result.findings.Add("restart", error.what(), player.Where());
      }
      inspector.CheckRestart(folder.Path(), player.Where());
      // Takes up the problems of the start itself, which would otherwise be laid to the next
      // action.
      inspector.Check(player.Where() + " on restarting");
    }
  }
  // May exceed the frames asked for, since the last action runs to its end.
  result.frames = game.Frames();
  result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  return result;
}
