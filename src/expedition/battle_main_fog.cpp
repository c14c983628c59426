// What a step costs, what happens when a monster comes into sight, and which cells a monster guards.

#include <algorithm>

#include "combat/fight.h"
#include "combat/interaction.h"
#include "combat/stage.h"
#include "combat/team.h"
#include "combat/word.h"
#include "economy/game_data.h"
#include "expedition/battle_main.h"
#include "shell/dialogs/dialog_alert.h"
#include "tables/lang_helper.h"
#include "tables/sound_helper.h"
#include "tables/sounds.h"
#include "tables/util.h"

namespace {

constexpr char kMoveAlert[] = "move_alert_with_monster";

// Sanity that each melee monster in sight costs a step, and the factors of the worse ones.
constexpr float kPressurePerMonster = -0.5f;
// The factors multiply. Three melee monsters cost 1.5, or 3 while no exit is in sight; if one of
// them is a boss, the whole sum becomes 15, not just its share.
constexpr float kPressureWithoutExit = 2;
constexpr float kPressureOfBoss = 5;
constexpr float kPressureOfElite = 2;

constexpr int kExplosionTurns = 3;
constexpr int kFragileShellTurns = 50;

// A watch this high is never seen through.
constexpr int kDisguisedWatch = 40;
// One level of difference between sneaking and watching moves the chance by 5 points, so a watch
// of 40 takes off 2.0, while darkness adds at most 0.8.
constexpr float kChancePerLevel = 0.05f;
constexpr float kSneakPenalty = 0.2f;
constexpr float kDetectedBonus = 0.2f;

bool IsRanged(const Monster& monster) { return monster.IsRanged(); }

// 0 in good light, rising from 0.5 to 0.8 as the light runs out below half.
float Darkness(const Team& team) {
  const float max = Team::GetLightMax();
  if (team.light >= max / 2) return 0;
  // With a maximum of 100 and a light of 20 this is 80 / 166.7 + 0.2 = 0.68. At exactly half light
  // the test above already returns 0, so the value jumps there instead of growing from zero.
  return (max - team.light) / (max * 0.5f / 0.3f) + 0.2f;
}

// A monster without a data record counts as not melee here, and so never ambushes the party in
// ClearFog.
bool IsMeleeRole(const Monster& monster) {
  const auto data = monster.GetMonsterData();
  return data && data->majorType == MajorHelper::MajorType::melee;
}

}  // namespace

// ClickMapUnit calls this before it opens the cell and reveals the neighbours, so the step is
// priced by the monsters and exit in sight before it.
void BattleMain::OpenBlock(MapData::MapUnit& /*u*/) {
  SoundHelper::PlayAudio("zoulu");
  Team& team = *Team::main;
  if (const int heal = team.GetTotalWordLevel(Word::kExploringHeal); heal > 0) {
    Fight::Heal(nullptr, team, heal, Colors::kGreen, false, false);
  }
  for (const auto& hero : team.listHeros) {
    const int mana = hero->GetTotalWordLevel(Word::kExploringMana);
    // The chance grows by a tenth per level: level 3 gives 0.3, rolled for each hero separately.
    if (mana > 0 && Util::RandomRate(static_cast<float>(mana) * 0.1f)) hero->ChangeMp(1);
  }
  std::vector<std::shared_ptr<Monster>> shown = GameHelper::GetAllMonsterShown();
  std::erase_if(shown, [](const auto& monster) { return IsRanged(*monster); });
  float change = kPressurePerMonster * static_cast<float>(shown.size());
  MapData& map = Stage::currentStage->mapData;
  const bool exitSeen = std::ranges::any_of(
      map.listData, [](const MapData::MapUnit& cell) { return !cell.IsHidden() && cell.Holds(InteractionId::kExit); });
  if (!exitSeen) change *= kPressureWithoutExit;
  bool strong = false;
  for (const auto& monster : shown) {
    if (monster->isBoss) change *= kPressureOfBoss;
    if (monster->isElite) change *= kPressureOfElite;
    strong = strong || monster->isBoss || monster->isElite;
  }
  if (strong && GameData::GetFlag(kMoveAlert) == -1) {
    GameData::SetFlag(kMoveAlert, 1);
    DialogAlert::main->Show(LangHelper::GetString("wd_move_warning"));
  }
  team.ChangeSan(change);
  DecSan();
}

// The caller has already set the cell to seen. The party's sneak attacks come first, and only a
// monster still standing after them may ambush in return.
void BattleMain::ClearFog(MapData::MapUnit& mu) {
  if (!mu.HasMonster()) return;
  // This copy keeps the monster alive should the cell let go of it during the attacks or the death
  // check.
  const std::shared_ptr<Monster> monster = mu.monster;
  if (const int level = monster->GetWordLevel(Word::kExplosive); level > 0) {
    monster->AddBuff(Buff::Of(Word::kExplosionCountdown, level, kExplosionTurns));
  }
  if (monster->GetWordLevel(Word::kMagicShield) > 0) {
    monster->AddBuff(Buff::Of(Word::kFragileShell, 1, kFragileShellTurns));
  }
  Team& team = *Team::main;
  const float d = Darkness(team);
  const int w = team.GetTotalWordLevel(Word::kDisguise) >= 1 ? kDisguisedWatch : team.GetWordLevel(Word::kVigilance);
  int v = 0;
  // The party sneaks against the most watchful monster in sight, not just the one uncovered.
  for (const auto& shown : GameHelper::GetAllMonsterShown()) {
    v = std::max(v, shown->GetTotalWordLevel(Word::kVigilance));
    if (shown->GetTotalWordLevel(Word::kDisguise) >= 1) v = kDisguisedWatch;
  }
  for (const auto& hero : team.listHeros) {
    const int h = hero->GetTotalWordLevel(Word::kSneakAttack);
    if (h <= 0) continue;
    // With darkness 0.65, sneak level 6 and watch 2 this is 0.65 + 0.2 - 0.2 = 0.65, or 0.85 on a
    // detected cell. A hero without the word does not roll, however dark it is.
    float p = d + static_cast<float>(h - v) * kChancePerLevel - kSneakPenalty;
    if (mu.detect) p += kDetectedBonus;
    if (Util::RandomRate(p)) {
      ShakeMonster(*monster);
      Fight::NormalAttack(*hero, *monster, true, false);
    }
  }
  CheckMonsterDead();
  if (!mu.HasMonster() || mu.detect || !IsMeleeRole(*monster)) return;
  const int a = std::max(0, monster->GetTotalWordLevel(Word::kSneakAttack));
  // Darkness 0.5, level 4 and watch 2 give 0.6. In good light a monster needs a level above the
  // party's watch to have a chance.
  if (Util::RandomRate(d + static_cast<float>(a - w) * kChancePerLevel)) {
    ShowMonsterAttack(*monster);
    // The ambush is only queued here; no blow falls in this method.
    listMonsterSneakAttack.push_back(monster);
  }
}

// Rebuilt from nothing, so cells guarded by a monster that is gone become free again. ClickMapUnit
// refuses a step onto a guarded cell that holds no monster.
void BattleMain::RefreshWatch() {
  MapData& map = Stage::currentStage->mapData;
  for (MapData::MapUnit& cell : map.listData) cell.watch = false;
  for (MapData::MapUnit& cell : map.listData) {
    if (cell.IsHidden() || !cell.HasMonster() || IsRanged(*cell.monster)) continue;
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        MapData::MapUnit* around = (dx || dy) ? map.GetMapUnit(cell.x + dx, cell.y + dy) : nullptr;
        if (!around || around->watch) continue;
        // Opened cells stay free, and so do seen cells with a monster. A hidden cell is marked in
        // advance, before it is uncovered.
        if (around->IsHidden() || (around->fogState == FogState::seen && !around->HasMonster())) around->watch = true;
      }
    }
  }
}
