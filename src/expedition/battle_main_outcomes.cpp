// How an expedition ends: victory, defeat, retreat by scroll or the end of an endless run, and the banking of the take.
//
// A run has one ending. The first to begin sets `outcome_`; later calls, from a turn that was still playing out or a
// button pressed in the same frame, find it set and do nothing, so the take is never halved or the fame charged twice.
//
// An ending is stored as it begins: its fame and progress, the take its dialog shows and the dialog itself, in one
// save. A game killed at the dialog shows that dialog again when the expedition is taken up, and its OK banks the take
// then, in one save with the snapshot cleared; the stage reward after a win is drawn and stored in that same save.

#include <algorithm>
#include <array>

#include "combat/scene_transfer.h"
#include "combat/stage.h"
#include "combat/team.h"
#include "economy/game_data.h"
#include "economy/stage_rules.h"
#include "economy/storage.h"
#include "engine/scene.h"
#include "expedition/battle_main.h"
#include "expedition/dialog_gameover.h"
#include "shell/dialogs/dialog_confirm.h"
#include "shell/dialogs/dialog_gain.h"
#include "tables/ids.h"
#include "tables/lang_helper.h"
#include "tables/scene_names.h"
#include "tables/sound_helper.h"
#include "tables/util.h"

namespace {

constexpr char kBackTown[] = "back_town";
constexpr char kForceBackTown[] = "force_back_town";
constexpr char kInfiniteStageDone[] = "infinite_stage_done";
constexpr char kConfirmNextSubStage[] = "confirm_next_sub_stage";
constexpr char kExtraReward[] = "额外奖励";

constexpr float kCannotRetreatSeconds = 1.5f;
constexpr float kDefeatFamePenalty = 25;
constexpr int kFirstClearRewards = 3;
constexpr int kEndlessRewards = 3;

// Fame that a replay of a recent stage adds to the take, by how far it lies below the best.
constexpr std::array<int, 3> kReplayFame{15, 8, 4};

// The bundle of an endless floor passed for the first time: by floor index mod 4, one more thing by depth.
constexpr const char* kEndlessExtras[4][3] = {
    {nullptr, nullptr, nullptr},
    {"优秀装备宝箱", "精良装备宝箱", "史诗装备宝箱"},
    {"小冒险祭海报", "中冒险祭海报", "大冒险祭海报"},
    {"优秀图纸宝箱", "精良图纸宝箱", "史诗图纸宝箱"},
};

int EndlessTier(int floor) {
  if (floor <= 80) return 1;
  if (floor <= 100) return 2;
  if (floor <= 120) return 3;
  return 4;
}

DictInt EndlessBundle(int floor) {
  const int a = EndlessTier(floor);
  DictInt bundle{{Res::kSmallFameBox, a}};
  if (floor >= 31) {
    bundle[Res::kTicket] = a;
    if (floor % 4 == 0) bundle[Res::kMediumFameBox] = a;
  }
  const int grade = floor <= 29 ? 0 : floor <= 59 ? 1 : 2;
  if (const char* extra = kEndlessExtras[floor % 4][grade]) bundle[extra] += a;
  return bundle;
}

void HalveTake() {
  SceneTransfer::moneyTakeBack /= 2;
  DictInt& take = SceneTransfer::dictItemsTakeBack;
  for (auto entry = take.begin(); entry != take.end(); ++entry) entry.value() /= 2;
}

// The gain dialog takes the money entries out of what it is given, so it gets a copy and the take stays whole.
void ShowTake(const std::string& key, BattleMain& handler) {
  DictInt shown = SceneTransfer::dictItemsTakeBack;
  DialogGain::main->Show(LangHelper::GetString(key), shown, SceneTransfer::moneyTakeBack, &handler);
}

void BankTake() {
  GameHelper::StoreRes(SceneTransfer::dictItemsTakeBack);
  GameHelper::ChangeMoney(SceneTransfer::moneyTakeBack);
}

}  // namespace

bool BattleMain::BeginOutcome() {
  if (outcome_) return false;
  outcome_ = true;
  CancelSkill();
  return true;
}

void BattleMain::Win() {
  if (!BeginOutcome()) return;
  bWin = true;
  SoundHelper::PlayAudio("gamewin");
  GameData& game = *GameData::main;
  const int stage = SceneTransfer::stageId;
  if (stage > game.stageDone) {
    bKaihuangWin = true;
    if (stage <= StageId::kLastMain) {
      game.stageDone = stage;
      game.fame = 0;
    }
    if (stage == StageId::kSpecial1) game.b10001 = true;
    if (stage == StageId::kSpecial2) game.b10002 = true;
    if (stage == StageId::kSpecial3) game.b10003 = true;
  } else {
    GameHelper::ChangeFame(SceneTransfer::fameChange);
    const int below = game.stageDone - stage;
    if (below >= 0 && below < static_cast<int>(kReplayFame.size()))
      SceneTransfer::Loot(Res::kFame, kReplayFame.at(below));
  }
  if (GetBigStageId() >= StageId::kSpecial1) {
    SceneTransfer::dictItemsTakeBack = Util::DictMultiInt(SceneTransfer::dictItemsTakeBack, 2);
  }
  ShowEnding("wd_win");
}

void BattleMain::GameOver() {
  if (DialogGameover::main) DialogGameover::main->Hide();
  nearDeath_ = false;
  if (isInfiniteStage) {
    DoInfiniteBack();
    return;
  }
  if (!BeginOutcome()) return;
  SoundHelper::PlayAudio("gameover1");
  HalveTake();
  if (SceneTransfer::stageId > GameData::main->stageDone) {
    GameHelper::ChangeFame(SceneTransfer::fameChange - kDefeatFamePenalty);
  }
  ShowEnding("wd_gameover1");
}

void BattleMain::BackTown(int /*scrollLevel*/) {
  if (isInfiniteStage) {
    InfiniteStageDone(true);
    return;
  }
  if (!BeginOutcome()) return;
  SoundHelper::PlayAudio("gameover");
  if (SceneTransfer::stageId > GameData::main->stageDone) GameHelper::ChangeFame(SceneTransfer::fameChange);
  ShowEnding("wd_chetui");
}

void BattleMain::ForceBackTown() {
  if (!CanLeave()) return;
  if (Team::main->HasTownScroll()) {
    DialogConfirm::main->Show(LangHelper::GetString("wd_usetp_scroll"), this, kBackTown);
  } else if (!GameHelper::GetAllMonsterShown().empty()) {
    views_->ShowWarning(LangHelper::GetString("wd_cannot_tp"), kCannotRetreatSeconds);
  } else if (isInfiniteStage) {
    InfiniteStageDone(false);
  } else {
    DialogConfirm::main->Show(LangHelper::GetString("wd_confirm_tp"), this, kForceBackTown);
  }
}

void BattleMain::InfiniteStageDone(bool byScroll) {
  if (HasOutcome()) return;
  infByScroll = byScroll;
  DialogConfirm::main->Show(LangHelper::GetString("wd_back_now"), this, kInfiniteStageDone);
}

void BattleMain::DoInfiniteBack() {
  if (!BeginOutcome()) return;
  bWin = true;
  SoundHelper::PlayAudio("gamewin");
  GameData& game = *GameData::main;
  for (int i = game.stageInfinite + 1; i <= floorIndex - 1; ++i) {
    SceneTransfer::dictItemsTakeBack = Util::DictAddInt(SceneTransfer::dictItemsTakeBack, EndlessBundle(i));
  }
  const char* key = floorIndex - 1 > game.stageInfinite ? "wd_daily_sign_up" : "wd_finish_battle";
  game.stageInfinite = std::max(floorIndex - 1, game.stageInfinite);
  if (infByScroll) GameHelper::ChangeFame(SceneTransfer::fameChange);
  ShowEnding(key);
}

void BattleMain::ShowEnding(const std::string& key) {
  ending_ = key;
  ShowTake(key, *this);
  SaveBattleData();
}

Sequence BattleMain::ShowStoredEnding() {
  // The gain dialog is ready from the scene's first frame on.
  co_await NextFrame();
  ShowFloorLabel();
  ShowTake(ending_, *this);
  // A stage won has left its last floor, which had faded away; any other ending came on the floor.
  if (bWin && !isInfiniteStage) co_return;
  for (Sequence laying = LayFloorAsLeft(); laying.Resume(), !laying.IsDone();) {
    Wait wait = laying.Waiting();
    co_await wait;
  }
}

void BattleMain::OnYes(const std::string& callId) {
  if (callId == kBackTown) {
    BackTown(0);
  } else if (callId == kForceBackTown) {
    GameOver();
  } else if (callId == kInfiniteStageDone) {
    DoInfiniteBack();
  } else if (callId == kConfirmNextSubStage) {
    if (!HasOutcome() && !IsChangingFloor()) NextSubStage();
  }
}

void BattleMain::OnOk() {
  if (!bWin) {
    BankTake();
    ClearBattleData();
    Scene::Load(SceneName::kTown);
    return;
  }
  if (!bHome) {
    bHome = true;
    BankTake();
    const int extra = std::max(0, Team::main->GetWordLevel(kExtraReward));
    const int count =
        isInfiniteStage ? kEndlessRewards + extra : GetStars() + extra + (bKaihuangWin ? kFirstClearRewards : 0);
    const int level = isInfiniteStage ? GameHelper::GetLevelByMonsterLevel(floorIndex - 1) : SceneTransfer::stageId + 2;
    DictInt reward = GameHelper::GetStageReward(level, count);
    GameHelper::StoreEquipment(reward);
    // The win is banked now: closing the game at the reward loses nothing and resumes nothing.
    ClearBattleData();
    DialogGain::main->Show(LangHelper::GetString("wd_more_reward"), reward, 0, this);
    SoundHelper::PlayAudio("gamewin");
    return;
  }
  Scene::Load(SceneName::kTown);
  GameData::Save();
}

int BattleMain::GetStars() const {
  if (totalLeftEnemy <= 0) return 3;
  if (totalLeftEnemy <= 2) return 2;
  if (totalLeftEnemy <= 5) return 1;
  return 0;
}

int BattleMain::GetReviveTicketCost() const {
  int d = GetBigStageId();
  if (d >= 1000) d = floorIndex;
  return d / 10 + 1;
}

void BattleMain::LootRes(const std::string& resId, int num, const MapData::MapUnit& cell) {
  SceneTransfer::Loot(resId, num);
  views_->FlyLoot(resId, num, ScreenPointOf(cell));
}
