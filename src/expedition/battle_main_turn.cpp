// The turn after the party's action: the monsters' half, the enemy's strikes, then the party's half with its supplies
// and the test of its fall. The order of the steps is the rule; the fog and interaction rules rely on it.

#include <algorithm>
#include <span>

#include "combat/fight.h"
#include "combat/interaction.h"
#include "combat/loot_helper.h"
#include "combat/scene_transfer.h"
#include "combat/stage.h"
#include "combat/team.h"
#include "combat/word.h"
#include "economy/game_data.h"
#include "economy/stage_rules.h"
#include "expedition/battle_main.h"
#include "expedition/dialog_gameover.h"
#include "platform/random.h"
#include "shell/control_manager.h"
#include "shell/dialogs/dialog_alert.h"
#include "tables/ids.h"
#include "tables/lang_helper.h"
#include "tables/numbers.h"
#include "tables/sound_helper.h"
#include "tables/util.h"

namespace {

// Plays out what follows an action. WaitAnimator lets the animation finish, clears the dead and,
// if the action costs a turn, calls TurnOver. That leads to PlayerTurn directly, or through
// EnemyAttack when someone can strike, and PlayerTurn ends in CheckTeamDead, which may end the
// run. Lock steps cover the waits, and the methods test HasOutcome again after them because the
// run can end meanwhile.
constexpr char kLowHpWarning[] = "low_hp_warning";
constexpr float kEnemySeconds = 0.8f;
constexpr float kAnimationSeconds = 0.6f;

// Sanity that a fallen monster gives back.
constexpr float kSanityOfBoss = 15;
constexpr float kSanityOfElite = 6;
constexpr float kSanityOfMonster = 3;
constexpr int kEndlessMoneyFactor = 5;

constexpr int kRighteousTurns = 500;
constexpr int kNearDeathTurns = 180;
constexpr float kNearDeathSanity = -0.4f;
constexpr float kNearDeathHp = 0.1f;
constexpr float kNearDeathWarningSeconds = 3;

// Each special stage tries for one more curse material than the last, each with its own chance.
struct CurseDrop {
  const char* item;
  float chance;
};
// CurseDropsOf takes this many entries from the front, so the order decides which stage can yield
// what, and its result must not exceed the table's length.
constexpr CurseDrop kCurseDrops[] = {{Res::kCurseDust, 0.2f}, {Res::kCursedBlood, 0.2f}, {Res::kCursedRelic, 0.15f}};

int CurseDropsOf(int bigStageId) {
  switch (bigStageId) {
    case StageId::kSpecial1:
      return 1;
    case StageId::kSpecial2:
      return 2;
    case StageId::kSpecial3:
      return 3;
    default:
      return 0;
  }
}

// The kind of a chest that the last monster of a floor leaves, from a draw in [0, 1]: a draw of exactly 1 is the
// rarest kind too.
const char* ChestOfDraw(float r) {
  // The draw gives 60% plain, 30% sturdy and 10% ornate; exactly 0.6 is already sturdy.
  if (r < 0.6f) return InteractionId::kPlainChest;
  if (r < 0.9f) return InteractionId::kSturdyChest;
  return InteractionId::kOrnateChest;
}
constexpr int kMostChests = 3;

// How far below half a supply has fallen, for the chance of losing sanity twice in a step.
float Want(float ratio) { return ratio < 0.5f ? (0.5f - ratio) * 0.5f : 0; }

// Heals one percent of maximum hp per word level, capped at 25 percent, but never less than the
// level itself. At level 3, a maximum of 240 gives 7, while 60 would give 1 and is raised to 3.
void Regenerate(Team& team, const char* word, bool isHuifu) {
  const int a = team.GetTotalWordLevel(word);
  if (a < 1) return;
  const int value = std::max(a, static_cast<int>(static_cast<float>(team.GetHpMax()) / 100 * std::min(a, 25)));
  Fight::Heal(nullptr, team, value, Colors::kGreen, false, isHuifu);
}

}  // namespace

void BattleMain::TurnOver() {
  if (HasOutcome()) return;
  MapData& map = Stage::currentStage->mapData;
  for (MapData::MapUnit& cell : map.listData) {
    if (cell.IsHidden() || !cell.HasMonster()) continue;
    const std::shared_ptr<Monster> monster = cell.monster;
    // Buffs act before their turns are counted down, so the last turn still has its effect.
    // Monsters in fog are skipped and their buffs stand still.
    Buff::TickAll(*monster);
    Buff::CountDown(*monster);
  }
  // Monsters killed by their buffs must go before the search below, or a dead shooter would still
  // start an enemy attack.
  CheckMonsterDead();
  // Unlike the choice of shooters in EnemyAttack, this does not ask IsControlable, so a shooter
  // that cannot act still brings the pause, but no shot.
  const bool rangedInSight = std::ranges::any_of(map.listData, [](const MapData::MapUnit& cell) {
    return !cell.IsHidden() && cell.HasMonster() && cell.monster->IsRanged();
  });
  if (!listMonsterSneakAttack.empty() || rangedInSight) {
    StartSequence(EnemyAttack());
  } else {
    PlayerTurn();
  }
}

Sequence BattleMain::EnemyAttack() {
  // Needs a lock step of its own, because WaitAnimator gives its step back as soon as TurnOver
  // returns, while this sequence is still waiting.
  const int lock = TakeLock();
  if (!HasOutcome()) {
    // Collected before the first shot, so the fights cannot disturb the walk over the map, and the
    // shared pointers keep each shooter alive.
    std::vector<std::shared_ptr<Monster>> shooters;
    for (MapData::MapUnit& cell : Stage::currentStage->mapData.listData) {
      if (!cell.IsHidden() && cell.HasMonster() && cell.monster->IsRanged() && cell.monster->IsControlable()) {
        shooters.push_back(cell.monster);
      }
    }
    for (const auto& monster : shooters) Fight::DoFight(*monster, *Team::main, true);
    while (!listMonsterSneakAttack.empty()) {
      const std::shared_ptr<Monster> monster = listMonsterSneakAttack.back();
      // Taken off before it strikes, so each entry attacks once; the latest added goes first.
      listMonsterSneakAttack.pop_back();
      SoundHelper::PlayAudio("touxi");
      Fight::NormalAttack(*monster, *Team::main, true, false);
    }
  }
  co_await Seconds(kEnemySeconds);
  GiveLock(lock);
  PlayerTurn();
  co_await NextFrame();
}

void BattleMain::PlayerTurn() {
  if (HasOutcome()) return;
  Team& team = *Team::main;
  // The flag is kept in GameData, so the guide does not return on later turns.
  if (GameData::GetFlag(kLowHpWarning) != 1 && team.hp < team.GetHpMax() / 2) {
    GameData::SetFlag(kLowHpWarning, 1);
    DialogAlert::main->Show(LangHelper::GetString("wd_lowhp_guide"));
  }
  MapData& map = Stage::currentStage->mapData;
  for (MapData::MapUnit* cell : map.GetMapUnitInEnemyRange()) {
    // Only ranged monsters still in fog are revealed. This comes after the enemy's strikes, so
    // they can shoot from EnemyAttack on the next turn at the earliest.
    if (!cell->IsHidden() || !cell->HasMonster() || !cell->monster->IsRanged()) continue;
    cell->fogState = FogState::seen;
    if (cell->detect) ClearFog(*cell);
  }
  RefreshWatch();
  Buff::TickAll(team);
  // Healing reads the word levels before CountDown, so a buff in its last turn still heals. Hp may
  // touch zero along the way, as this method judges the fall only at its end.
  Regenerate(team, Word::kRegeneration, false);
  Regenerate(team, Word::kRecovery, true);
  Buff::CountDown(team);
  for (const auto& hero : team.listHeros) {
    Buff::TickAll(*hero);
    Buff::CountDown(*hero);
    for (const auto& skill : hero->listSkills) {
      if (skill->leftCoolDown > 0) --skill->leftCoolDown;
    }
  }
  // Food comes before the test of the fall because hunger can take hp.
  DecFood();
  DecLight();
  CheckTeamDead();
}

// The caller takes the lock before the sequence starts and this gives it back, also when the run
// has ended meanwhile.
Sequence BattleMain::WaitAnimator(bool over, int lock) {
  co_await Seconds(kAnimationSeconds);
  // A snapshot taken during the wait still holds the debt. It is cleared before TurnOver because
  // CheckTeamDead may save within it, and a resumed run would then play the same turn twice.
  if (over) turnOwed_ = false;
  if (!HasOutcome()) {
    CheckMonsterDead();
    if (over) TurnOver();
  }
  GiveLock(lock);
  co_await NextFrame();
}

void BattleMain::DecFood() {
  Team& team = *Team::main;
  const auto record = Stage::currentStage->GetStageData();
  team.ChangeFood(-(record ? record->foodCostPerTurn : 0));
  // Judged after this turn's cost. Above three quarters heals 2 percent of maximum hp, above half
  // 1 percent, and exactly half nothing; with a maximum of 240 that is 4 or 2, fractions being
  // dropped.
  const float r = team.food / Team::GetFoodMax();
  const float hpMax = static_cast<float>(team.GetHpMax());
  if (r > 0.75f) {
    Fight::Heal(nullptr, team, static_cast<int>(hpMax * 0.02f), Colors::kGreen, false, false);
  } else if (r > 0.5f) {
    Fight::Heal(nullptr, team, static_cast<int>(hpMax * 0.01f), Colors::kGreen, false, false);
  }
  if (r < 0) {
    // Food below zero is a debt paid in hp, in whole points: -3.7 costs 3.
    Fight::Damage(nullptr, team, -static_cast<int>(team.food), Colors::kRed, false, DamageType::pure, 1, false, false);
  }
}

void BattleMain::DecLight() {
  const auto record = Stage::currentStage->GetStageData();
  Team::main->ChangeLight(-(record ? record->lightCostPerTurn : 0));
}

void BattleMain::DecSan() {
  Team& team = *Team::main;
  const auto record = Stage::currentStage->GetStageData();
  const float cost = record ? record->sanCostPerTurn : 0;
  team.ChangeSan(-cost);
  // Each supply adds up to 0.25 as it falls from half to empty. Sanity at 20 percent and light at
  // 40, with the rest above half, give 0.15 + 0.05, a 20 percent chance to pay the cost again.
  const float p = Want(team.san / Team::GetSanMax()) + Want(team.light / Team::GetLightMax()) +
                  Want(team.food / Team::GetFoodMax()) +
                  Want(static_cast<float>(team.hp) / static_cast<float>(std::max(1, team.GetHpMax())));
  if (Util::RandomRate(p)) team.ChangeSan(-cost);
}

void BattleMain::CheckMonsterDead() {
  Stage& stage = *Stage::currentStage;
  MapData& map = stage.mapData;
  for (MapData::MapUnit& cell : map.listData) {
    // Cells in fog are searched too, so a monster that dies unseen is counted and looted as well.
    if (!cell.HasMonster() || cell.monster->hp > 0) continue;
    const std::shared_ptr<Monster> monster = cell.monster;
    if (monster->isBoss) {
      stage.DecBossCount();
      Team::main->ChangeSan(kSanityOfBoss);
    } else if (monster->isElite) {
      stage.DecEliteCount();
      Team::main->ChangeSan(kSanityOfElite);
    } else {
      stage.DecMonsterCount();
      Team::main->ChangeSan(kSanityOfMonster);
    }
    // Endless runs get no items from monsters, only five times the money.
    if (!isInfiniteStage) {
      DictInt loot = LootHelper::GetMonsterLoot(monster->monsterId, monster->level, stage.stageId, monster->isElite,
                                                monster->isBoss);
      // The first material that succeeds ends the tries, so a monster adds at most one. With all
      // three open and none in the loot yet, the chances are 20, 16 and 9.6 percent.
      for (const CurseDrop& drop : std::span(kCurseDrops).first(CurseDropsOf(GetBigStageId()))) {
        if (!Util::RandomRate(drop.chance) || loot.contains(drop.item)) continue;
        loot[drop.item] = 1;
        break;
      }
      for (const auto& [id, count] : loot) {
        if (count > 0) LootRes(id, count, cell);
      }
    }
    int money = GameHelper::GetMonsterDropMoney(monster->level, monster->isElite, monster->isBoss);
    if (isInfiniteStage) money *= kEndlessMoneyFactor;
    // Stops at the limit of the type instead of overflowing.
    SceneTransfer::moneyTakeBack = Saturating::Add(SceneTransfer::moneyTakeBack, money);
    // Emptying the cell keeps the next call from rewarding the same monster again, and lets the
    // test below see the floor as cleared.
    cell.monster = nullptr;
    RefreshWatch();
    // Asked only after a death, so a floor gets its chests once. If two monsters fall together,
    // the first still finds the other on the map and only the second places them.
    if (std::ranges::none_of(map.listData, [](const MapData::MapUnit& c) { return c.HasMonster(); }) &&
        GetBigStageId() <= StageId::kEndless - 1) {
      PlaceChests();
    }
  }
  stage.CheckExit();
}

void BattleMain::PlaceChests() {
  MapData& map = Stage::currentStage->mapData;
  const int chests = Random::Int(1, kMostChests + 1);
  // One to three chests, as the upper bound is exclusive. Free cells are looked up anew for each,
  // since the previous chest has taken one.
  for (int i = 0; i < chests; ++i) {
    const char* chest = ChestOfDraw(Random::Float(0, 1));
    // With no free cell, there is no chest.
    MapData::Cells free = map.Where([](const MapData::MapUnit& cell) { return cell.IsEmpty(); });
    if (free.empty()) return;
    free.at(Random::Int(0, static_cast<int>(free.size())))->interaction = std::make_shared<Interaction>(chest);
  }
}

void BattleMain::CheckTeamDead() {
  if (HasOutcome()) return;
  Team& team = *Team::main;
  const int hpMax = team.GetHpMax();
  // Tried before the near-death rule: it restores half the hp without touching sanity. The buff it
  // leaves blocks a second rescue for 500 turns.
  if (team.hp <= 0 && team.GetTotalWordLevel(Word::kExhaustedWill) <= 0 &&
      team.GetTotalWordLevel(Word::kRighteousDefender) > 0) {
    team.hp = static_cast<int>(static_cast<float>(hpMax) * 0.5f);
    team.AddBuff(Buff::Of(Word::kExhaustedWill, 1, kRighteousTurns));
  }
  // Costs 40 percent of maximum sanity and leaves a tenth of the hp. With a maximum of 100, a
  // party at 60 sanity drops to 20 and is asked, while one at 30 ends below 1 and loses the run.
  if (team.hp <= 0 && team.GetTotalWordLevel(Word::kNearDeath) <= 0) {
    team.ChangeSan(kNearDeathSanity * Team::GetSanMax());
    team.hp = static_cast<int>(static_cast<float>(hpMax) * kNearDeathHp);
    if (team.san >= 1) {
      team.AddBuff(Buff::Of(Word::kNearDeath, 1, kNearDeathTurns));
      AskRevival();
      // The fall and its question are stored at once, so that a game killed now asks it again on its next start.
      SaveBattleData();
    }
  }
  // Sanity below 1 ends the run even with hp left.
  if (team.san < 1 || team.hp <= 0) GameOver();
}

void BattleMain::AskRevival() {
  views_->ShowWarning(LangHelper::GetString("wd_hodeon_gameover"), kNearDeathWarningSeconds);
  DialogGameover::main->Show(false);
  // Stays set until Revived or GameOver clears it, so snapshots taken meanwhile carry the open
  // question.
  nearDeath_ = true;
}

// Acts on the flags that LoadBattleData restores. The owed turn goes through WaitAnimator, so it
// clears its own debt like any other turn.
void BattleMain::TakeUpPendingStep() {
  if (nearDeath_) AskRevival();
  if (turnOwed_) StartSequence(WaitAnimator(true, TakeLock()));
}
