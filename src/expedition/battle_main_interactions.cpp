// What the traps, altars, springs, lamp oil, camps, chests and the exit do when the party steps on them.

#include <algorithm>
#include <functional>
#include <unordered_map>

#include "combat/fight.h"
#include "combat/interaction.h"
#include "combat/loot_helper.h"
#include "combat/stage.h"
#include "combat/team.h"
#include "combat/word.h"
#include "expedition/battle_main.h"
#include "platform/random.h"
#include "shell/dialogs/dialog_confirm.h"
#include "tables/lang_helper.h"
#include "tables/skill_helper.h"
#include "tables/sound_helper.h"

namespace {

// Interact runs when the party uses a cell's object, and the exit takes its own branch there. Any
// other object is marked used, then its id is looked up in the table from Uses, whose entry holds
// an effect, a sanity change and a sound. The effect runs first with the floor's level, and only
// if it returns true do the sanity change, the sound and the exit check follow.
constexpr char kConfirmNextSubStage[] = "confirm_next_sub_stage";
constexpr float kEmptyBoxSeconds = 1.5f;

// What one object does, given the floor's level. False when it stopped early, with no sound and no exit check.
using Effect = std::function<bool(BattleMain&, MapData::MapUnit&, int level)>;

// A signed sanity change, applied after the effect, so a trap's -5 comes on top of its damage or
// buff; 0 skips the call.
struct Use {
  Effect effect;
  float sanity;
  const char* sound;
};

// Integer division moves both values in steps of ten levels: level 37 gives a buff of level 5 for
// 6 turns. The turns stop growing at 15, from level 120 on, while the buff level has no cap.
int TrapBuffLevel(int level) { return level / 10 + 2; }
int TrapBuffTurns(int level) { return std::min(12, level / 10) + 3; }

// The closure keeps the pointer and not a copy of the text, so the word must live as long as the
// static table.
Effect TrapBuff(const char* word) {
  return [word](BattleMain&, MapData::MapUnit&, int level) {
    Team::main->AddBuff(Buff::Of(word, TrapBuffLevel(level), TrapBuffTurns(level)));
    return true;
  };
}

bool Chest(BattleMain& battle, MapData::MapUnit& cell, int level, int rarity) {
  MapData& map = Stage::currentStage->mapData;
  // One neighbour still in fog or holding a monster is enough to refuse the loot, and false then
  // spares the sanity bonus and the sound.
  for (const MapData::MapUnit* neighbour : map.GetNeighborMapUnits(cell)) {
    if (neighbour->IsHidden() || neighbour->HasMonster()) return false;
  }
  const DictInt loot = LootHelper::GetBoxLoot(level, rarity, Stage::currentStage->stageId);
  // An empty box still counts as opened: it returns true, so the sanity bonus and sound follow the
  // warning.
  if (loot.empty()) battle.Views().ShowWarning(LangHelper::GetString("empty_box"), kEmptyBoxSeconds);
  for (const auto& [id, count] : loot) battle.LootRes(id, count, cell);
  return true;
}

Effect ChestOf(int rarity) {
  return [rarity](BattleMain& battle, MapData::MapUnit& cell, int level) { return Chest(battle, cell, level, rarity); };
}

bool Rest(BattleMain&, MapData::MapUnit&, int) {
  Team::main->MakeFull();
  for (const auto& hero : Team::main->listHeros) {
    hero->MakeFull();
    for (const auto& skill : hero->listSkills) {
      if (skill->IsGrantedByTent()) continue;
      const auto data = skill->GetSkillData();
      if (!data) continue;
      // The upper bound is exclusive, so the draw runs from halfway between the uses left and the
      // full number up to the full number. With 1 of 6 left it gives 3 to 6.
      skill->leftCastTimes = Random::Int((skill->leftCastTimes + data->castTimes) / 2, data->castTimes + 1);
    }
  }
  return true;
}

const std::unordered_map<std::string, Use>& Uses() {
  // Built on the first call and kept for the whole process, so effects receive the battle and cell
  // as arguments and capture nothing that belongs to one run.
  static const std::unordered_map<std::string, Use> uses{
      {InteractionId::kTrap,
       {[](BattleMain&, MapData::MapUnit&, int level) {
          // Damage grows by one every three levels: level 20 costs 8 hp, level 0 still 2.
          Fight::Damage(nullptr, *Team::main, level / 3 + 2, Colors::kRed, false, DamageType::pure, 1, false, false);
          return true;
        },
        -5, "chuxue"}},
      {InteractionId::kSharpTrap, {TrapBuff(Word::kBleeding), -5, "chuxue"}},
      {InteractionId::kExplosiveTrap, {TrapBuff(Word::kBurning), -5, "baozha"}},
      {InteractionId::kPoisonTrap, {TrapBuff(Word::kPoison), -5, "du"}},
      {InteractionId::kCursedAltar,
       {[](BattleMain&, MapData::MapUnit&, int level) {
          for (const auto& hero : Team::main->listHeros) {
            // Level 25 gives both buffs at level 3 for 20 turns, paid for with the entry's 10
            // sanity.
            hero->AddBuff(Buff::Of(Word::kAtkpUp, level / 10 + 1, 20));
            hero->AddBuff(Buff::Of(Word::kAtkmUp, level / 10 + 1, 20));
          }
          return true;
        },
        -10, "chuxue"}},
      {InteractionId::kSpring,
       {[](BattleMain&, MapData::MapUnit&, int) {
          // Fills the heroes only; the team's own MakeFull is left to Rest.
          for (const auto& hero : Team::main->listHeros) hero->MakeFull();
          return true;
        },
        0, "chixueping"}},
      {InteractionId::kAltarOfLight,
       {[](BattleMain&, MapData::MapUnit&, int) {
          Team::main->ChangeSan(0.5f * Team::GetSanMax());
          Team::main->ChangeLight(0.3f * Team::GetLightMax());
          return true;
        },
        0, "mofaxuanlv"}},
      {InteractionId::kLampOil,
       {[](BattleMain&, MapData::MapUnit&, int) {
          Team::main->ChangeLight(0.5f * Team::GetLightMax());
          return true;
        },
        0, "chixueping"}},
      {InteractionId::kAbandonedCamp, {Rest, 0, "mofaxuanlv"}},
      {InteractionId::kPlainChest, {ChestOf(1), 1, "xianjing"}},
      {InteractionId::kSturdyChest, {ChestOf(2), 2, "xianjing"}},
      {InteractionId::kOrnateChest, {ChestOf(3), 3, "xianjing"}},
  };
  return uses;
}

}  // namespace

void BattleMain::Interact(MapData::MapUnit& cell) {
  const std::shared_ptr<Interaction> interaction = cell.interaction;
  Stage& stage = *Stage::currentStage;
  // The exit is never marked here, so it can be stepped on repeatedly, and it asks only when its
  // state is already afterinter.
  if (interaction->interactionId == InteractionId::kExit) {
    if (interaction->interactionState == Interaction::InteractionState::afterinter) {
      // Only the text depends on the floor. The call id must equal the constant that OnYes
      // compares with, or a yes would do nothing.
      DialogConfirm::main->Show(LangHelper::GetString(IsFinalFloor() ? "wd_finish_battle_1" : "wd_next_level"), this,
                                kConfirmNextSubStage);
    }
    stage.CheckExit();
    return;
  }
  if (interaction->interactionState == Interaction::InteractionState::afterinter) return;
  // Set before the effect runs, so a second call for the same object stops at the check above. An
  // id without a table entry is used up too, and goes straight to the exit check.
  interaction->interactionState = Interaction::InteractionState::afterinter;
  const auto found = Uses().find(interaction->interactionId);
  if (found != Uses().end()) {
    const auto record = stage.GetStageData();
    const Use& use = found->second;
    // Without a stage record the level is 0, which gives the weakest form of each effect that
    // scales with it.
    if (!use.effect(*this, cell, record ? record->level : 0)) return;
    if (use.sanity != 0) Team::main->ChangeSan(use.sanity);
    SoundHelper::PlayAudio(use.sound);
  }
  stage.CheckExit();
}
