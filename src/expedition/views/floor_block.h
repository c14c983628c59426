// One cell of the floor as the player sees it (ground, fog, what stands there, marks), and how the blocks and the
// backdrop come and go when a floor is built or left. They show the floor and never change it, except that a block
// shrinking away forgets its monster.
#pragma once

#include <memory>
#include <string>

#include "combat/map_data.h"
#include "engine/object.h"

class SpriteRenderer;
struct Sprite;
struct Stage;

// On a block that the controller made: a world object one unit square, with a Collider. Its target mark is the
// controller's (BattleMain::IsMasked), shown while a target is being chosen.
class FloorBlock : public Widget {
 public:
  enum class State { init, normal };

  // Gives the block its layers, a FloorShowHide and a MonsterAnimator, for `cell` of the current floor on the picture
  // `groundSprite` (none when empty). It is left in state init at scale 0, and begins nothing.
  static FloorBlock& Dress(Object& block, MapData::MapUnit& cell, const std::string& groundSprite);

  MapData::MapUnit* mapUnit = nullptr;
  State state = State::init;

  // The monster's value panel on the canvas, while the cell shows a monster. The floor loader destroys it with the
  // block.
  Handle<Object> goEnemyValueUI;

  Handle<Object> goBg;
  Handle<Object> goFog;
  Handle<Object> goMonster;
  Handle<Object> goInteraction;
  Handle<Object> goSkillMask;
  Handle<Object> goWatch;
  Handle<Object> goWarn;

  void Build() override;
  void Update() override;

 private:
  void ShowValuePanel(bool shown);
  void ShowInteraction(bool hidden);
  void ShowMonster(bool hidden);
  void ShowFog();
  void ShowWarning();

  std::shared_ptr<Stage> floor_;  // Keeps `mapUnit` alive.
  Handle<Object> goEffect;
  const Sprite* spriteFullFog = nullptr;
  const Sprite* spriteHalfFog = nullptr;
};

// Grows a block in, wipes its fog in, and shrinks it away.
class FloorShowHide : public Component {
 public:
  enum class Motion { none, show, hide, fog };

  Handle<Object> goFog;
  float targetScale = 1;
  Motion d = Motion::none;

  void BeginShow();
  void BeginShowFog();
  // Forgets the cell's monster, so that no rule reaches it any more.
  void BeginHide();

  void Start() override;
  void Update() override;
};

// The backdrop of the floor: a world object that stays on the screen, behind the blocks, and fades in and out in one
// second.
class BattleBackground : public Component {
 public:
  // The backdrop of the active scene's world, in its place behind everything.
  static BattleBackground& Create(Object& world);

  void SetSprite(const std::string& spriteId);

  float alpha = 1;
  float d = -1;  // Per second.
  bool ani = false;

  void BeginShow();
  void BeginHide();

  void Update() override;
};
