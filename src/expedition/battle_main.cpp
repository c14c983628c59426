/*
 * Start resumes a stored expedition or begins a new one, and Update then runs each frame in a
 * fixed order: panel and press state first, then touches, then the snapshot. Input is held by a
 * lock whose epoch changes with the floor, so a release begun on one floor cannot free the next.
 * The combat rules report through hooks that look up a monster's cell and that cell's block and
 * hand it to the views; the monster hooks do nothing when there is no block.
 */
#include "expedition/battle_main.h"

#include <algorithm>
#include <cmath>

#include "combat/battle_data.h"
#include "combat/scene_transfer.h"
#include "combat/stage.h"
#include "combat/team.h"
#include "economy/game_data.h"
#include "engine/frame_time.h"
#include "engine/scene.h"
#include "engine/touch.h"
#include "expedition/cast_skill_hint.h"
#include "platform/log.h"
#include "shell/control_manager.h"
#include "shell/dialog.h"
#include "shell/dialogs/dialog_guide.h"
#include "tables/ids.h"
#include "tables/scene_names.h"
#include "tables/tables.h"

namespace {

constexpr int kVideoPollSeconds = 10;
constexpr char kShowBattleGuide[] = "show_battle_guide";

// The dark strip behind the party panel grows with the rows of skill buttons.
constexpr float kMaskBaseHeight = 280;
constexpr float kMaskRowHeight = 50;
constexpr int kSkillsPerRow = 3;
constexpr float kHintAbovePanel = 100;

}  // namespace

BattleMain::BattleMain(std::unique_ptr<BattleViews> views)
    : views_(views ? std::move(views) : std::make_unique<BattleViews>()) {}

BattleMain::~BattleMain() = default;

void BattleMain::SetUp() {
  GameData::Init();
  Tables::LoadAll();
  SceneTransfer::moneyTakeBack = 0;
  SceneTransfer::dictItemsTakeBack = {};
  main = this;
  BattleHost::Install(*this);
}

void BattleMain::Start() {
  // Either way a resumed run needs its stage list rebuilt from the stage id first. The endless
  // stage has no records, so its list stays empty.
  if (GameData::main->inbattle) {
    if (!LoadBattleData()) {
      DropBrokenSnapshot();
      return;
    }
    listStageDatas.clear();
    if (SceneTransfer::stageId != StageId::kEndless) AddStageData(std::to_string(SceneTransfer::stageId));
    isInfiniteStage = isAutoAdjustMonsterWordLevel = SceneTransfer::stageId == StageId::kEndless;
    StartSequence(ending_.empty() ? BeginSubStageLoad() : ShowStoredEnding());
  } else {
    InitTeam();
    InitStage();
    StartSequence(BeginNextSubStage());
  }
}

void BattleMain::ShowGuide() {
  DialogGuide::main->Show({"guide/guide2_1", "guide/guide2_2", "guide/guide2_3", "guide/guide2_4", "guide/guide2_5",
                           "guide/guide2_6", "guide/guide2_7", "guide/guide2_8", "guide/guide2_9"});
}

void BattleMain::Update() {
  PollVideo(kVideoPollSeconds);
  // The flag is set before the guide opens, so the next frame does not open it again.
  if (GameData::GetFlag(kShowBattleGuide) == -1) {
    GameData::SetFlag(kShowBattleGuide, 1);
    ShowGuide();
  }
  UpdateMask();
  GameData::Go(Time::Delta());
  if (ControlManager::controlable()) ReadTouches();
  // Cleared after the touches are read, so the delays that FlyText hands out start from zero again
  // in the next frame.
  dictFlyText.clear();
  KeepRun();
}

void BattleMain::UpdateMask() {
  std::size_t skills = 0;
  if (Team::main) {
    for (const auto& hero : Team::main->listHeros) skills = std::max(skills, hero->listSkills.size());
  }
  // Rounds up: 7 skills give (7 + 2) / 3 = 3 rows and a height of 280 + 3 * 50 = 430. Without a
  // team there are 0 rows.
  const int rows = static_cast<int>((skills + kSkillsPerRow - 1) / kSkillsPerRow);
  const float height = kMaskBaseHeight + kMaskRowHeight * static_cast<float>(rows);
  mask->SetAsFirstSibling();
  if (mask->Size().y != height) mask->SetSize({kScreen.w, height});
  // The hint stands over the party panel, which grows with it.
  if (CastSkillHint::main) CastSkillHint::main->GetObject().position.y = height + kHintAbovePanel;
  // A finger on the panel is not on the floor, even while the lock is held.
  if (const Touch* touch = Touches::Single(); touch && touch->position.y < height) {
    goBlockHolding = nullptr;
    bPressing = false;
  }
}

// The epoch is read now, not a frame later: if it is 3 here and a floor change makes it 4
// meanwhile, GiveLock(3) does nothing and the new floor stays locked.
void BattleMain::DelayReleaseCtrl() { StartSequence(DelayRelease(lockEpoch_)); }

Sequence BattleMain::DelayRelease(int lock) {
  co_await NextFrame();
  GiveLock(lock);
}

int BattleMain::TakeLock() {
  ControlManager::Apply();
  return lockEpoch_;
}

void BattleMain::GiveLock(int lock) {
  if (lock != lockEpoch_) return;
  ControlManager::Release();
  runMoved_ = true;
}

void BattleMain::TakeFloorLock() {
  ++lockEpoch_;
  ControlManager::Clear();
  ControlManager::Apply();
}

// The file is kept as it was, so that the expedition is not lost for good if a later version can read it. The town
// tells the player once it is up.
void BattleMain::DropBrokenSnapshot() {
  // Has to come before Save, which writes the state with the run already emptied.
  GameData::SetFileAside(BattleData::kDroppedNotice);
  GameData::main->inbattle = false;
  GameData::main->battleData = {};
  GameData::Save();
  Scene::Load(SceneName::kTown);
}

Object* BattleMain::BlockOf(const MapData::MapUnit& cell) const {
  if (!Stage::currentStage) return nullptr;
  const auto index = static_cast<std::size_t>(Stage::currentStage->mapData.IndexOf(cell));
  // Blocks are cleared between floors and stay null until laid, so a cell can have an index but no
  // block. Callers must test the result.
  return index < blocks_.size() ? blocks_[index].Get() : nullptr;
}

Object* BattleMain::BlockOfMonster(const Monster& monster) const {
  const MapData::MapUnit* cell = monster.GetMapUnit();
  return cell ? BlockOf(*cell) : nullptr;
}

Vec2 BattleMain::ScreenPointOf(const MapData::MapUnit& cell) const {
  const Object* block = BlockOf(cell);
  return block ? Scene::Active().MainCamera().WorldToScreen(block->position) : Vec2{kScreen.w / 2, kScreen.h / 2};
}

void BattleMain::FlyText(const BattleObject& bo, const std::string& text, Color color) {
  Vec2 position;
  if (&bo == Team::main.get()) {
    position = views_->PartyTextPoint();
  } else {
    // Compares addresses. Text for a monster still under the fog, or for one on no cell, is
    // dropped.
    const auto holds = [&bo](const MapData::MapUnit& cell) {
      return !cell.IsHidden() && cell.HasMonster() && cell.monster.get() == &bo;
    };
    if (!Stage::currentStage) return;
    const auto& cells = Stage::currentStage->mapData.listData;
    const auto found = std::ranges::find_if(cells, holds);
    if (found == cells.end()) return;
    position = ScreenPointOf(*found);
  }
  // Texts for the same target in one frame are spaced 0.15 seconds apart: the first waits 0, the
  // third 0.3.
  int& n = dictFlyText[&bo];
  StartSequence(DoFlyText(position, text, color, false, static_cast<float>(n) * 0.15f));
  ++n;
}

// The text is taken by value because the sequence, while it waits, outlives the call that started
// it.
Sequence BattleMain::DoFlyText(Vec2 position, std::string text, Color color, bool crt, float delay) {
  if (delay > 0) co_await Seconds(delay);
  views_->FlyText(position, text, color, crt);
}

void BattleMain::ShakeMonster(const Monster& monster) {
  if (Object* block = BlockOfMonster(monster)) views_->ShakeMonster(*block);
}

void BattleMain::ShowMonsterAttack(const Monster& monster) {
  if (Object* block = BlockOfMonster(monster)) views_->ShowMonsterAttack(*block);
}

void BattleMain::CoverMonster(const Monster& monster, const std::string& spriteId) {
  if (Object* block = BlockOfMonster(monster)) views_->CoverMonster(*block, spriteId);
}

void BattleMain::ShowSkillBanner(const std::string& skillId) { views_->ShowSkillBanner(skillId); }
