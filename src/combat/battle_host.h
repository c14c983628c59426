// What the combat rules need of the expedition that they run in.
#pragma once

#include <string>

#include "platform/color.h"

class BattleObject;
class Monster;

// The pictures that flash over a monster.
namespace EffectSprite {
inline constexpr char kSlash[] = "effect/meleeeffect";
inline constexpr char kExplosion[] = "effect/fireballexploseobj";
inline constexpr char kPoison[] = "effect/poison_effect";
inline constexpr char kSand[] = "effect/sandexplore";
}  // namespace EffectSprite

// Every operation does nothing by default, so the rules also run without a scene.
class BattleHost {
 public:
  BattleHost() = default;
  BattleHost(const BattleHost&) = delete;
  BattleHost& operator=(const BattleHost&) = delete;
  virtual ~BattleHost();

  // A host stays installed until it is destroyed or another takes its place.
  static void Install(BattleHost& host);
  static BattleHost& Current();

  // False in town, where loot is rolled for sweeps and darkness plays no part.
  static bool InExpedition();

  virtual void FlyText(const BattleObject& /*bo*/, const std::string& /*text*/, Color /*color*/) {}

  // The monster may have left the floor by now: its GetMapUnit is then null.
  virtual void ShakeMonster(const Monster& /*monster*/) {}
  virtual void ShowMonsterAttack(const Monster& /*monster*/) {}
  virtual void CoverMonster(const Monster& /*monster*/, const std::string& /*spriteId*/) {}

  virtual void ShowSkillBanner(const std::string& /*skillId*/) {}
  virtual void BackTown(int /*scrollLevel*/) {}

  // True on the endless stage, where the words of a monster grow with its level.
  virtual bool IsAutoAdjustMonsterWordLevel() const { return false; }
};
