// What the expedition's controller asks of the views that draw it. Every operation here does nothing, or the least,
// so that the turn's rules run the same with the views or without them.
#pragma once

#include <memory>
#include <string>

#include "combat/map_data.h"
#include "platform/color.h"
#include "platform/geometry.h"

class BattleObject;
class Monster;
class Object;
class Scene;
struct Interaction;

class BattleViews {
 public:
  virtual ~BattleViews() = default;

  // The views that the game's expedition scene is drawn with (views/battle_views_impl.cpp).
  static std::unique_ptr<BattleViews> Make();

  // Adds the party panel, the loot list, the target list, the warning line and the views' own dialogs.
  virtual void AddTo(Scene& /*scene*/) {}

  // Floor view. The controller makes each block: a world object one unit square at its cell, with a Collider, named
  // "cell:x,y". The views give it its look; `groundSprite` may be empty for a map type the table lacks.
  virtual void DressBlock(Object& /*block*/, MapData::MapUnit& /*cell*/, const std::string& /*groundSprite*/) {}
  virtual void BeginShow(Object& /*block*/) {}
  // The whole floor is laid: the block draws its cell from now on.
  virtual void SetNormal(Object& /*block*/) {}
  virtual void BeginShowFog(Object& /*block*/) {}
  // Shrinks the block away. The block forgets its cell's monster, which the floor is leaving behind.
  virtual void BeginHide(Object& /*block*/, MapData::MapUnit& cell) { cell.monster = nullptr; }
  // Destroys what the block shows elsewhere (its monster's value panel). The controller destroys the block.
  virtual void RemoveBlock(Object& /*block*/) {}

  // The backdrop behind the floor.
  virtual void SetBackground(const std::string& /*spriteId*/) {}
  virtual void BeginShowBackground() {}
  virtual void BeginHideBackground() {}

  // Notices.
  virtual void ShowWarning(const std::string& /*text*/, float /*seconds*/) {}
  // Where texts about the party start, in screen units.
  virtual Vec2 PartyTextPoint() const { return {360, 420}; }
  virtual void FlyText(Vec2 /*screenPoint*/, const std::string& /*text*/, Color /*color*/, bool /*crt*/) {}
  // The icon flies from the point into the loot list, which then shows the line.
  virtual void FlyLoot(const std::string& /*rid*/, int /*num*/, Vec2 /*screenPoint*/) {}

  // Long presses.
  virtual void ShowMonsterDetail(const std::shared_ptr<Monster>& /*monster*/) {}
  virtual void ShowInteractionDetail(const std::shared_ptr<Interaction>& /*interaction*/) {}

  // Monster animations, on the block of the monster's cell.
  virtual void ShakeMonster(Object& /*block*/) {}
  virtual void ShowMonsterAttack(Object& /*block*/) {}
  virtual void CoverMonster(Object& /*block*/, const std::string& /*spriteId*/) {}
  virtual void ShowSkillBanner(const std::string& /*skillId*/) {}
};
