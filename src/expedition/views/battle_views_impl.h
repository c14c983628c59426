// The views that the game's expedition scene is drawn with: the controller's requests, turned into the widgets of
// this folder.
#pragma once

#include "engine/handle.h"
#include "expedition/battle_views.h"

class BattleBackground;

// Keeps no rules or turn state of its own, only handles to what it has put on the scene.
class ExpeditionViews final : public BattleViews {
 public:
  void AddTo(Scene& scene) override;

  void DressBlock(Object& block, MapData::MapUnit& cell, const std::string& groundSprite) override;
  void BeginShow(Object& block) override;
  void SetNormal(Object& block) override;
  void BeginShowFog(Object& block) override;
  // Falls back to the base version for a block without FloorShowHide, so that the cell's monster
  // is still cleared.
  void BeginHide(Object& block, MapData::MapUnit& cell) override;
  void RemoveBlock(Object& block) override;

  void SetBackground(const std::string& spriteId) override;
  void BeginShowBackground() override;
  void BeginHideBackground() override;

  void ShowWarning(const std::string& text, float seconds) override;
  Vec2 PartyTextPoint() const override;
  void FlyText(Vec2 screenPoint, const std::string& text, Color color, bool crt) override;
  void FlyLoot(const std::string& rid, int num, Vec2 screenPoint) override;

  void ShowMonsterDetail(const std::shared_ptr<Monster>& monster) override;
  void ShowInteractionDetail(const std::shared_ptr<Interaction>& interaction) override;

  void ShakeMonster(Object& block) override;
  void ShowMonsterAttack(Object& block) override;
  void CoverMonster(Object& block, const std::string& spriteId) override;
  void ShowSkillBanner(const std::string& skillId) override;

 private:
  // Empty until AddTo has run; the three background requests do nothing before that.
  Handle<BattleBackground> background_;
  // Parent of the flying texts and loot icons, made after the panels and before the dialogs. Also
  // empty until AddTo, and without it both kinds of effect are skipped.
  Handle<Object> effects_;
};
