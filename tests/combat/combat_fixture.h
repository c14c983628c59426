// A party and a floor on small tables, with scripted dice and a record of all that the rules show and play.
#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "combat/battle_host.h"
#include "combat/fight.h"
#include "combat/interaction.h"
#include "combat/stage.h"
#include "support/log_capture.h"
#include "support/scripted_random.h"
#include "support/small_tables.h"

using Texts = std::vector<std::string>;

class RecordingHost : public BattleHost {
 public:
  void FlyText(const BattleObject& bo, const std::string& text, Color color) override;
  void ShakeMonster(const Monster&) override { shown.emplace_back("shake"); }
  void ShowMonsterAttack(const Monster&) override { shown.emplace_back("attack"); }
  void CoverMonster(const Monster&, const std::string& spriteId) override { shown.push_back(spriteId); }
  void ShowSkillBanner(const std::string& skillId) override { shown.push_back("banner " + skillId); }
  void BackTown(int scrollLevel) override { shown.push_back("town " + std::to_string(scrollLevel)); }
  bool IsAutoAdjustMonsterWordLevel() const override { return endless; }

  Texts shown;  // A floating text reads "monster -16 red".
  bool endless = false;
};

// Both level curves are flat, so that a grade such as "50" is the stat itself.
//
//            atkp atkm defp defm   hp   mp
//   tank       50    0   40   40  400    0
//   fighter    50   20   25   25  400  100
//   archer     50    0   25   25  400   10
//   healer      0   10   31   31  400    8     the party: defence 79, 1000 hit points
//   狼, 弓手    100    0   50   50 1000          melee and ranged
//
// The floor is 5 x 5 and hidden, but for the cell of `wolf`. Unscripted dice land in the middle: a blow hits, and is
// not critical.
class CombatTest : public testing::Test {
 protected:
  CombatTest();

  // Reads the tables again, after a test added to them.
  static void Reload();

  // Back to the start: a new party and floor, and nothing shown.
  void Restart();

  static void UseSeededDice();

  static MapData::MapUnit& Cell(int x, int y);
  static std::shared_ptr<Monster> Place(int x, int y, const std::string& id, FogState fog = FogState::hidden);
  static void PlaceObject(int x, int y, const std::string& id, FogState fog = FogState::hidden);

  // "流血-2/5 昏迷-1/2": each buff with its turns.
  static std::string BuffsOf(const BattleObject& unit);

  // Sets every supply to 10 and all mana to 4, and then says what `Outcome` finds changed.
  void Drain();

  // What was shown, every buff, the supplies and mana that changed since `Drain`, and the sounds, joined by "; ".
  std::string Outcome() const;

  SmallTables tables;
  LogCapture log;
  std::shared_ptr<ScriptedRandom> dice = ScriptedRandom::Install();
  std::unique_ptr<RecordingHost> host;
  std::shared_ptr<Texts> sounds = std::make_shared<Texts>();
  std::shared_ptr<Team> team;
  std::shared_ptr<Hero> tank;
  std::shared_ptr<Hero> fighter;
  std::shared_ptr<Hero> archer;
  std::shared_ptr<Hero> healer;
  std::shared_ptr<Monster> wolf;

 private:
  void AddUnits();
  void AddWords();
  void RecordSounds();
};
