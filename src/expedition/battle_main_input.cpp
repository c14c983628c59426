// Taps, long presses and pans on the floor. There is no party token: a tap on any cell within reach acts on it.

#include <algorithm>

#include "combat/fight.h"
#include "combat/interaction.h"
#include "combat/stage.h"
#include "combat/team.h"
#include "economy/game_data.h"
#include "engine/frame_time.h"
#include "engine/scene.h"
#include "engine/touch.h"
#include "engine/ui/pointer.h"
#include "expedition/battle_main.h"
#include "shell/control_manager.h"
#include "shell/dialog.h"

namespace {

constexpr float kPanThreshold = 20;      // Screen units a finger may stray and still tap.
constexpr double kLongPressSeconds = 1;  // Holding longer describes the cell instead.
constexpr char kBattleGuide[] = "battle_guide";

// Looks for the cell's address, so the argument must be the map's own cell and not a copy.
bool InMeleeSet(MapData& map, const MapData::MapUnit& u) {
  const MapData::Cells melee = map.GetMapUnitMelee();
  return std::ranges::find(melee, &u) != melee.end();
}

}  // namespace

// Follows one press over several frames: the start is recorded, a drag or long press drops the
// held block, and lifting the finger acts only if the block is still held.
void BattleMain::ReadTouches() {
  const Touch* touch = Touches::Single();
  Camera& camera = Scene::Active().MainCamera();
  // A touch on the interface over the floor (the bar, the party panel, the hint) is not on the floor.
  const auto blockUnder = [&](Vec2 point) -> Object* {
    if (Pointer::HitTest(point)) return nullptr;
    Object* hit = camera.Raycast(point);
    for (const Handle<Object>& block : blocks_) {
      if (hit && block.Get() == hit) return hit;
    }
    return nullptr;
  };
  if (touch && touch->phase == Touch::Phase::began) {
    vStart = touch->position;
    // A pan is worked out from this position and the whole drag, so it does not add up frame by
    // frame.
    vCameraStart = camera.Position();
    bPressing = true;
    pressTime = Time::Now();
    goBlockHolding = blockUnder(touch->position);
  } else if (touch && touch->phase == Touch::Phase::ended) {
    Object* block = blockUnder(touch->position);
    // Both ends of the tap must be on the same block. After a pan, a long press or a touch on the
    // panel the held block is null, and lifting the finger does nothing.
    if (block && block == goBlockHolding.Get()) {
      const MapData::MapUnit& cell =
          Stage::currentStage->mapData.listData.at(std::ranges::find(blocks_, Handle<Object>(block)) - blocks_.begin());
      ClickMapUnit(cell.x, cell.y);
    }
    bPressing = false;
    goBlockHolding = nullptr;
  }
  if (!touch) {
    goBlockHolding = nullptr;
    bPressing = false;
    return;
  }
  if (!bPressing) return;
  const Vec2 d = touch->position - vStart;
  // A drag of (12, 16) is exactly 20 long and still a tap. Once past that, the held block is
  // dropped for good, so moving back does not make it a tap again.
  if (std::hypot(d.x, d.y) > kPanThreshold) {
    goBlockHolding = nullptr;
    camera.SetPosition(vCameraStart - d / kScreenUnitsPerWorldUnit);
    CancelSkill();
    FixCameraPosition();
  }
  const auto held = std::ranges::find(blocks_, goBlockHolding);
  if (Time::Now() - pressTime > kLongPressSeconds && goBlockHolding && held != blocks_.end()) {
    const MapData::MapUnit& cell = Stage::currentStage->mapData.listData.at(held - blocks_.begin());
    if (!cell.IsHidden() && (cell.HasMonster() || (cell.HasInteraction() && cell.interaction->CanShowDialog()))) {
      // Ends the press before the details open, so lifting the finger afterwards does not also
      // click the cell.
      bPressing = false;
      goBlockHolding = nullptr;
      CancelSkill();
      HoldMapUnit(cell.x, cell.y);
    }
  }
}

void BattleMain::ClickMapUnit(int x, int y) {
  if (HasOutcome() || !Stage::currentStage) return;
  MapData& map = Stage::currentStage->mapData;
  MapData::MapUnit* found = map.GetMapUnit(x, y);
  if (!found) return;
  MapData::MapUnit& u = *found;
  // Nothing is left to do on such a cell. Returning here skips CancelSkill below, so a skill being
  // aimed stays selected.
  if (u.fogState == FogState::opened &&
      (u.IsEmpty() || (u.HasInteraction() && u.interaction->IsOfKind(InteractionId::kTrapMark)))) {
    return;
  }
  const auto revealNeighbours = [&] {
    for (MapData::MapUnit* neighbour : map.GetNeighborMapUnits(u)) {
      if (!neighbour->IsHidden()) continue;
      // Set before ClearFog because FlyText ignores hidden cells, and the attacks there concern a
      // monster that must already be in sight. Neighbours seen earlier are skipped and do not roll
      // again.
      neighbour->fogState = FogState::seen;
      ClearFog(*neighbour);
    }
  };
  if (bSelectingTarget) {
    if (u.HasMonster() && IsMasked(u) && skillHolding && skillHolding->GetSkillData() &&
        skillHolding->GetSkillData()->skillTarget != SkillHelper::SkillTarget::none) {
      // The members are emptied before the cast, while the local copies keep the hero, skill and
      // target alive through it.
      const std::shared_ptr<Hero> hero = std::exchange(heroHolding, nullptr);
      const std::shared_ptr<Skill> skill = std::exchange(skillHolding, nullptr);
      const std::shared_ptr<Monster> target = u.monster;
      Fight::CastSkill(*hero, *skill, target.get());
      StartSequence(WaitAnimator(false, TakeLock()));
    }
  } else if (!u.IsHidden() && InMeleeSet(map, u)) {
    if (u.HasMonster()) {
      // An opened cell goes back to seen, so that once the monster is gone a tap can still open it
      // instead of being turned away as empty.
      u.fogState = FogState::seen;
      const std::shared_ptr<Monster> monster = u.monster;
      Fight::DoFight(*Team::main, *monster);
      // The rest of the turn plays out 0.6 seconds later; a fall stored before then keeps it owed.
      turnOwed_ = true;
      CheckTeamDead();
      StartSequence(WaitAnimator(true, TakeLock()));
    } else if (!u.watch) {
      if (!u.HasInteraction()) {
        OpenBlock(u);
        u.fogState = FogState::opened;
        revealNeighbours();
        TurnOver();
      } else {
        const std::shared_ptr<Interaction> interaction = u.interaction;
        // Read before Interact, which may change the state.
        const bool firstUse = interaction->interactionState == Interaction::InteractionState::beforeinter;
        OpenBlock(u);
        u.fogState = FogState::opened;
        revealNeighbours();
        Interact(u);
        // Acts only on neighbours that are still hidden after the interaction; the first pass has
        // dealt with the others.
        revealNeighbours();
        // Using something again still costs the step in OpenBlock but ends no turn, except at the
        // exit.
        if (interaction->interactionId == InteractionId::kExit || firstUse) TurnOver();
      }
    }
  }
  // Reached by taps that did nothing as well, so tapping an unmarked cell is a way to stop aiming.
  CancelSkill();
  runMoved_ = true;
}

void BattleMain::HoldMapUnit(int x, int y) {
  MapData::MapUnit* u = Stage::currentStage ? Stage::currentStage->mapData.GetMapUnit(x, y) : nullptr;
  if (!u) return;
  if (u->HasMonster()) {
    views_->ShowMonsterDetail(u->monster);
  } else if (u->HasInteraction() && (!u->interaction->IsOfKind(InteractionId::kTrapMark) ||
                                     u->interaction->interactionState == Interaction::InteractionState::afterinter)) {
    views_->ShowInteractionDetail(u->interaction);
  }
}

// Takes the first and last blocks as opposite corners. Rows run downwards while y runs up, hence
// min and max: corners (-2, 2) and (2, -2) keep the camera within -2 to 2 both ways. Does nothing
// while either block is missing.
void BattleMain::FixCameraPosition() {
  if (blocks_.empty() || !blocks_.front() || !blocks_.back()) return;
  const Vec2 first = blocks_.front()->position;
  const Vec2 last = blocks_.back()->position;
  Camera& camera = Scene::Active().MainCamera();
  const Vec2 at = camera.Position();
  camera.SetPosition({std::clamp(at.x, std::min(first.x, last.x), std::max(first.x, last.x)),
                      std::clamp(at.y, std::min(first.y, last.y), std::max(first.y, last.y))});
}

void BattleMain::CheckGuide() {
  if (GameData::GetFlag(kBattleGuide) != 1 && Dialog::IsAllHide()) GameData::SetFlag(kBattleGuide, 1);
}

// ChangeFloor calls this only for a newly built floor, so wounded monsters on a resumed one are
// not healed.
void BattleMain::MakeEnemyFull() {
  for (MapData::MapUnit& cell : Stage::currentStage->mapData.listData) {
    if (cell.HasMonster()) cell.monster->MakeFull();
  }
}
