// Aiming a skill: the first tap on its button marks what it can reach, the second tap casts it. A cast is no turn.

#include <algorithm>

#include "combat/fight.h"
#include "combat/stage.h"
#include "expedition/battle_main.h"
#include "expedition/cast_skill_hint.h"
#include "shell/control_manager.h"

// Arms a skill or, for one without a target, casts it on the second tap. The armed skill lives in
// heroHolding, skillHolding and bSelectingTarget, with one flag per map cell in showMask_ that
// IsMasked reads. Tapping a targeted skill again only aims it afresh.
void BattleMain::BeginCastSkill(const std::shared_ptr<Hero>& hero, const std::shared_ptr<Skill>& skill) {
  if (!ControlManager::controlable() || HasOutcome() || !hero || !skill) return;
  const auto data = skill->GetSkillData();
  if (!data) return;
  if (data->skillTarget == SkillHelper::SkillTarget::none && bSelectingTarget && hero == heroHolding &&
      skill == skillHolding) {
    if (CastSkillHint::main) CastSkillHint::main->Close();
    // No marks need clearing here, since arming a skill without a target cleared them and set
    // none.
    Fight::CastSkill(*hero, *skill, nullptr);
    heroHolding = nullptr;
    skillHolding = nullptr;
    bSelectingTarget = false;
    // False means no turn is owed: the dead are cleared after the animation, but TurnOver is not
    // run.
    StartSequence(WaitAnimator(false, TakeLock()));
    return;
  }
  ClearMask();
  bSelectingTarget = true;
  if (data->skillTarget == SkillHelper::SkillTarget::melee) ShowMaskMelee();
  if (data->skillTarget == SkillHelper::SkillTarget::range) ShowMaskRange();
  if (CastSkillHint::main) {
    CastSkillHint::main->Show(data->skillTarget != SkillHelper::SkillTarget::none, data->spriteId, data->desc(),
                              data->costMp);
  }
  heroHolding = hero;
  skillHolding = skill;
}

bool BattleMain::IsMasked(const MapData::MapUnit& cell) const {
  if (!Stage::currentStage) return false;
  // A negative index turns huge in the cast and fails the bounds test.
  const auto index = static_cast<std::size_t>(Stage::currentStage->mapData.IndexOf(cell));
  return index < showMask_.size() && showMask_[index];
}

void BattleMain::ShowMaskMelee() {
  MapData& map = Stage::currentStage->mapData;
  for (MapData::MapUnit* cell : map.GetMapUnitMelee()) {
    if (cell->HasMonster()) showMask_.at(map.IndexOf(*cell)) = true;
  }
}

void BattleMain::ShowMaskRange() {
  MapData& map = Stage::currentStage->mapData;
  for (MapData::MapUnit& cell : map.listData) {
    if (!cell.IsHidden() && cell.HasMonster()) showMask_.at(map.IndexOf(cell)) = true;
  }
}

// Keeps the size, so the mask must already match the map before a cell is marked; at() throws
// otherwise.
void BattleMain::ClearMask() { showMask_.assign(showMask_.size(), false); }

// Also called by BeginOutcome, so it must work with nothing aimed.
void BattleMain::CancelSkill() {
  ClearMask();
  if (CastSkillHint::main) CastSkillHint::main->Close();
  bSelectingTarget = false;
  heroHolding = nullptr;
  skillHolding = nullptr;
}
