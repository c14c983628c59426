// The party and the floor list of a new expedition, and the sequences that lay a floor out and take it away.

#include <algorithm>
#include <array>
#include <functional>

#include "combat/endless_floor.h"
#include "combat/interaction.h"
#include "combat/scene_transfer.h"
#include "combat/stage.h"
#include "combat/team.h"
#include "economy/game_data.h"
#include "engine/camera.h"
#include "engine/scene.h"
#include "engine/ui/label.h"
#include "expedition/battle_main.h"
#include "platform/log.h"
#include "platform/random.h"
#include "shell/control_manager.h"
#include "shell/dialogs/dialog_alert.h"
#include "tables/ids.h"
#include "tables/lang_helper.h"
#include "tables/util.h"

namespace {

struct MapType {
  const char* name;
  const char* ground;
  const char* background;
};

// The first seven are also the grounds of the endless floors.
constexpr std::array<MapType, 11> kMapTypes{{
    {"草原", "ground/ground_forest_0", "stage/caoyuan_cam"},
    {"森林", "ground/forest", "stage/senlin_cam"},
    {"城堡", "ground/chengbao1", "stage/chengbao_cam"},
    {"深渊", "ground/shenyuan", "stage/shenyuan_cam"},
    {"神殿", "ground/shendian", "stage/shendian_cam"},
    {"沙漠", "ground/shamo", "stage/shamo_cam"},
    {"地狱", "ground/diyu", "stage/diyu_cam"},
    {"雪原", "ground/xueyuan_block", "stage/xueyuan_cam"},
    {"冰塞", "ground/bingbao_block", "stage/bingbao_cam"},
    {"荒野", "ground/huangyuan_block", "stage/huangyuan_cam"},
    {"古战场", "ground/guzhanchang_block", "stage/guzhanchang_cam"},
}};
constexpr int kEndlessMapTypes = 7;

// Floors up to this size are laid one block a frame; larger ones four.
constexpr int kSmallFloorCells = 40;
constexpr int kBlocksPerFrameOnLargeFloors = 4;

// The part of the screen between the bar at the top and the party panel stands this far above the screen's centre.
constexpr float kFloorViewLift = 1.2f;
constexpr float kHideSeconds = 1.0f;
constexpr float kLaySeconds = 0.8f;
constexpr float kFogSeconds = 0.5f;

int BlocksPerFrame(const MapData& map) {
  return static_cast<int>(map.listData.size()) > kSmallFloorCells ? kBlocksPerFrameOnLargeFloors : 1;
}

// Row 0 is the top row; the floor is centred on the world's origin.
Vec2 BlockPosition(const MapData& map, const MapData::MapUnit& cell) {
  return {static_cast<float>(cell.x) - static_cast<float>(map.width - 1) / 2,
          static_cast<float>(map.height - 1) / 2 - static_cast<float>(cell.y)};
}

// How far from the camera a block's centre may stand and the block still be wholly in the clear part of the screen.
constexpr Vec2 kFloorViewReach{3.1f, 3.7f};

// Within [-reach, reach] of the floor's middle, the camera shows the floor as far as the start allows: a floor that
// fits stays centred, a larger one is looked at from the start, no further than its edge.
float LookAlong(float start, float halfFloor, float reach) {
  const float slack = std::max(0.0f, halfFloor - reach);
  return std::clamp(start, -slack, slack);
}

// Looks at the cell where the party starts, in the clear part of the screen.
void LookAtStart(const MapData& map) {
  const Vec2 at = BlockPosition(map, MapData::MapUnit{.x = map.startX, .y = map.startY});
  const Vec2 corner = BlockPosition(map, {});
  Scene::Active().MainCamera().SetPosition(
      {LookAlong(at.x, -corner.x, kFloorViewReach.x), LookAlong(at.y, corner.y, kFloorViewReach.y) - kFloorViewLift});
}

}  // namespace

void BattleMain::InitTeam() {
  auto team = std::make_shared<Team>();
  team->listHeros = SceneTransfer::listHerosInTeam;
  Team::main = team;
  for (const auto& hero : team->listHeros) {
    hero->listBuffs.clear();
    hero->GenSkillList();
    hero->MakeFull();
  }
  team->MakeFull();
}

void BattleMain::InitStage() {
  Stage::currentStage = nullptr;
  listStageDatas.clear();
  totalLeftEnemy = 0;
  if (SceneTransfer::stageId == StageId::kEndless) {
    isAutoAdjustMonsterWordLevel = isInfiniteStage = true;
    floorIndex = std::max(-1, GameData::main->stageInfinite - 5);
  } else {
    AddStageData(std::to_string(SceneTransfer::stageId));
    isAutoAdjustMonsterWordLevel = isInfiniteStage = false;
  }
}

void BattleMain::AddStageData(const std::string& stageId) {
  // A sub-stage that is missing or leads back to a stage on the way to it cannot be played, and is left out.
  std::vector<std::string> path;
  const std::function<void(const std::string&)> add = [&](const std::string& id) {
    if (std::ranges::find(path, id) != path.end()) {
      Log::Error("the stage {} leads back to itself through {}", id, path.back());
      return;
    }
    const RecordPtr<StageHelper::StageData> record = StageHelper::GetStageData(id);
    if (!record) {
      Log::Error("no stage {} to play", id);
      return;
    }
    listStageDatas.push_back(record);
    path.push_back(id);
    for (const std::string& sub : record->subStages) add(sub);
    path.pop_back();
  };
  add(stageId);
}

void BattleMain::NextSubStage() { StartSequence(BeginNextSubStage()); }

bool BattleMain::IsFinalFloor() const { return static_cast<int>(listStageDatas.size()) == floorIndex + 1; }

int BattleMain::GetBigStageId() const {
  return listStageDatas.empty() ? StageId::kEndless : Util::C2Int(listStageDatas.front()->id);
}

void BattleMain::ShowFloorLabel() {
  if (!goTextFloor) return;
  const std::string floor = LangHelper::GetString("wd_di");
  const std::string storey = LangHelper::GetString("wd_ceng");
  if (isInfiniteStage) {
    goTextFloor->SetText(floor + std::to_string(floorIndex + 1) + storey);
  } else {
    // Once the last floor is left, the label stays at the last floor.
    const int count = static_cast<int>(listStageDatas.size());
    goTextFloor->SetText(floor + std::to_string(std::min(floorIndex + 1, count)) + "/" + std::to_string(count) +
                         storey);
  }
}

void BattleMain::ShowMapType(const std::string& mapType) {
  const auto* type = std::ranges::find_if(kMapTypes, [&](const MapType& t) { return mapType == t.name; });
  groundSprite_ = type != kMapTypes.end() ? type->ground : "";
  if (type != kMapTypes.end()) views_->SetBackground(type->background);
  views_->BeginShowBackground();
}

std::string BattleMain::ChooseMapType() const {
  if (isInfiniteStage) return kMapTypes.at(Random::Int(0, kEndlessMapTypes)).name;
  const auto record = Stage::currentStage->GetStageData();
  return record ? record->strMapType : "";
}

Sequence BattleMain::HideBlocks() {
  views_->BeginHideBackground();
  MapData& map = Stage::currentStage->mapData;
  for (const MapData::MapUnit& cell : map.listData) {
    if (cell.HasMonster() && cell.monster->hp > 0) ++totalLeftEnemy;
  }
  const int perFrame = BlocksPerFrame(map);
  const MapData::Cells order = map.GetDataOut2In();
  int done = 0;
  for (MapData::MapUnit* cell : order) {
    if (Object* block = BlockOf(*cell)) views_->BeginHide(*block, *cell);
    if (++done % perFrame == 0) co_await NextFrame();
  }
  co_await Seconds(kHideSeconds);
  for (MapData::MapUnit* cell : order) {
    if (Object* block = BlockOf(*cell)) {
      views_->RemoveBlock(*block);
      block->Destroy();
    }
  }
  blocks_.clear();
  showMask_.clear();
}

Sequence BattleMain::LayBlocks(bool campAlerts) {
  MapData& map = Stage::currentStage->mapData;
  blocks_.assign(map.listData.size(), nullptr);
  showMask_.assign(map.listData.size(), false);
  const int perFrame = BlocksPerFrame(map);
  MapData::Cells order = map.GetDataOut2In();
  std::ranges::reverse(order);
  int done = 0;
  for (MapData::MapUnit* cell : order) {
    Object& block = goWorld_->AddChild("cell:" + std::to_string(cell->x) + "," + std::to_string(cell->y));
    block.position = BlockPosition(map, *cell);
    block.SetSize({1, 1});
    block.Add<Collider>();
    blocks_[map.IndexOf(*cell)] = &block;
    views_->DressBlock(block, *cell, groundSprite_);
    views_->BeginShow(block);
    if (++done % perFrame == 0) co_await NextFrame();
  }
  co_await Seconds(kLaySeconds);
  std::ranges::reverse(order);
  done = 0;
  for (MapData::MapUnit* cell : order) {
    if (Object* block = BlockOf(*cell)) {
      views_->SetNormal(*block);
      views_->BeginShowFog(*block);
    }
    if (++done % perFrame == 0) co_await NextFrame();
  }
  co_await Seconds(kFogSeconds);
  if (!campAlerts) co_return;
  for (const MapData::MapUnit& cell : map.listData) {
    if (cell.HasInteraction() && cell.interaction->IsOfKind(InteractionId::kCampMark)) {
      DialogAlert::main->Show(LangHelper::GetString("wd_yingdi"));
    }
  }
}

Sequence BattleMain::BeginNextSubStage() { return ChangeFloor(false); }

Sequence BattleMain::BeginSubStageLoad() { return ChangeFloor(true); }

Sequence BattleMain::ChangeFloor(bool resumed) {
  TakeFloorLock();
  changingFloor_ = true;
  co_await NextFrame();
  if (!resumed) {
    if (Stage::currentStage && !blocks_.empty()) {
      for (Sequence hiding = HideBlocks(); hiding.Resume(), !hiding.IsDone();) {
        Wait wait = hiding.Waiting();
        co_await wait;
      }
    }
    ++floorIndex;
  }
  ShowFloorLabel();
  if (!isInfiniteStage && floorIndex >= static_cast<int>(listStageDatas.size())) {
    changingFloor_ = false;
    Win();
    co_return;
  }
  // A resumed floor keeps its monsters and watch as they were stored.
  if (!resumed) {
    auto stage = std::make_shared<Stage>();
    if (isInfiniteStage) {
      stage->FromStageData(*EndlessFloor::Generate(floorIndex));
    } else {
      stage->FromStageData(*listStageDatas.at(floorIndex));
    }
    Stage::currentStage = stage;
    MakeEnemyFull();
    RefreshWatch();
  }
  LookAtStart(Stage::currentStage->mapData);
  ShowMapType(ChooseMapType());
  for (Sequence laying = LayBlocks(true); laying.Resume(), !laying.IsDone();) {
    Wait wait = laying.Waiting();
    co_await wait;
  }
  FinishFloorChange();
  if (resumed) TakeUpPendingStep();
}

Sequence BattleMain::LayFloorAsLeft() {
  LookAtStart(Stage::currentStage->mapData);
  ShowMapType(ChooseMapType());
  return LayBlocks(false);
}

void BattleMain::FinishFloorChange() {
  changingFloor_ = false;
  floorLaid_ = runMoved_ = true;
  ControlManager::Release();
  CheckGuide();
}
