// A plain player of the whole game: it runs the town and plays stages through the operations that a player's touches
// reach, and lets time pass by moving the wall clock. It reads the game to decide, and never changes it otherwise.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "combat/hero.h"
#include "playtest/driver.h"

class Object;

namespace Autoplay {

// How one expedition went.
struct Outcome {
  int stageId = 0;
  bool won = false;
  int floorsCleared = 0;
  int turns = 0;
  std::string reason;  // Why it ended without a win.
};

// What chooses the party's gear: for a hero and its slot, an item of storage to wear, or "" to keep what it has.
using Outfitter = std::function<std::string(const Hero& hero, int slot)>;

class Player {
 public:
  explicit Player(Driver& game) : game_(game) {}

  // From the opening scene to the town, as a new player: the tutorial is taken or declined.
  void EnterTown(bool takeTutorial);

  // From the opening scene to the town of a stored game, after a restart; the clock goes on from `played`, the
  // ClockSeconds of before.
  void Resume(double played);

  // Game-clock seconds since the first look at the town.
  double ClockSeconds() const;

  // One round of the town: collects what is done, upgrades, invents and makes what it can afford.
  void RunTown();

  // At the curse altar: unlocks and enhances, up to `mostLevel`, the curse items that a party wears most, with what
  // the purse and storage allow once the fee of a special stage is kept back, buying curse dust where the black
  // market sells it. Gives the number of enhancements.
  int ForgeCurses(int mostLevel);

  // Takes the daily salary when it is due.
  void CollectSalary();

  // Lets `seconds` of the clock pass in the town, in steps that keep the town's catch-up honest.
  void Wait(double seconds);

  // Hires a party for the stage, dresses it from storage and plays the stage to its end, back in the town.
  Outcome PlayStage(int stageId);

  // Readies the town for a stage not yet won, as a careful player does before setting out: waits for the inn to hire
  // heroes of the highest level that progress allows and for the supplies of that level, and replays the newest cleared
  // stage for the fame that draws better candidates, within bounds. Gives a line on what it did.
  std::string Prepare(int stageId);

  // Whether the stage list opens, so that a party could be sent.
  bool StageListOpens();

  // Plays the expedition that has just begun, to its end, back in the town.
  Outcome PlayRunningExpedition(int stageId) { return PlayExpedition(stageId); }

  // Replaces the default choice of gear (the best item of storage that the hero may wear).
  void SetOutfitter(Outfitter outfitter) { outfitter_ = std::move(outfitter); }

  // Whether a party puts on the curse equipment, once there is any.
  bool wearsCurses = true;

  // How long a person takes between two taps, on the game clock; 0 plays at the machine's pace.
  float secondsPerTap = 0;
  int taps = 0;
  int faults = 0;       // Actions that found the screen other than expected.
  int unreachable = 0;  // Controls that had to be reached without a tap.

  // The game clock when a party first set out, as ClockSeconds gives it.
  std::optional<double> firstExpedition;

  // Lines of what the player did, for a verbose run.
  std::function<void(const std::string&)> note;

 private:
  // The town.
  void CloseNotices();
  void SpeedUpInn();
  void Upgrade();
  void UpgradeIn(const std::string& tapId);
  void Invent();
  void Produce();
  bool OpenBuilding(const std::string& tapId);
  bool Pick(const std::string& eid);
  void CloseDialogs();
  void BuyCurseDust(int dust);

  // Team forming.
  bool HireAndDepart(int stageId);
  void DressParty();
  std::string BestStored(const Hero& hero, int slot, int place) const;

  // The expedition.
  Outcome TryStage(int stageId);
  Outcome PlayExpedition(int stageId);
  bool TakeTurn();
  void CastWhatHelps();
  void EndExpedition(Outcome& outcome);
  void Leave();

  // A tap, then the time that a person takes to read and reach the next control.
  template <class Target>
  void Touch(Target&& target) {
    game_.Tap(std::forward<Target>(target));
    ++taps;
    if (secondsPerTap > 0) game_.StepSeconds(secondsPerTap);
  }
  // The same, false when the object cannot be brought within reach.
  bool TryTouch(Object& object) {
    try {
      Touch(object);
      return true;
    } catch (const Driver::Failure&) {
      return false;
    }
  }
  void TouchText(std::string_view text) {
    game_.TapText(text);
    ++taps;
    if (secondsPerTap > 0) game_.StepSeconds(secondsPerTap);
  }

  // Steps until `isDone`, at most `mostFrames`; false if it never was.
  bool WaitFor(const std::function<bool()>& isDone, int mostFrames = 30 * Driver::kFramesPerSecond) {
    for (int frame = 0; frame < mostFrames; ++frame) {
      if (isDone()) return true;
      game_.Step();
    }
    return isDone();
  }

  void Say(const std::string& line) const {
    if (note) note(line);
  }

  Driver& game_;
  Outfitter outfitter_;
  double clockStart_ = 0;
  std::string refusal_;  // Why the last party did not set out.
};

}  // namespace Autoplay
