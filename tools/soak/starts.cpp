/*
 * Makes the files from which soak runs start, by driving a real game to the point asked for and
 * saving it. PlayTo builds in stages: a new town, then a late game filled through the game's own
 * rules, then an expedition walked a few turns and left suspended. The stages work on the one
 * running game and its global GameData, so they must run in that order.
 */
#include "soak/starts.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <ranges>

#include "combat/recruiting.h"
#include "combat/scene_transfer.h"
#include "combat/team.h"
#include "economy/buildings.h"
#include "economy/class_store.h"
#include "economy/curse_equipment.h"
#include "economy/equipment_list.h"
#include "economy/game_data.h"
#include "economy/quests.h"
#include "economy/shop.h"
#include "economy/stage_rules.h"
#include "economy/storage.h"
#include "economy/work_lines.h"
#include "engine/scene.h"
#include "playtest/driver.h"
#include "playtest/probe.h"
#include "playtest/screen.h"
#include "shell/dialog.h"
#include "tables/equipment_helper.h"
#include "tables/ids.h"
#include "tables/res_helper.h"
#include "tables/scene_names.h"
#include "tables/util.h"

namespace {

// Fixed, so that the start points do not vary with the seed of the soak that uses them.
constexpr std::uint64_t kSeed = 1;
constexpr int kLateStageDone = 52;
constexpr int kSamplesOfEach = 3;
constexpr int kExpeditionStage = 41;
// An upper limit, as the walk ends early at a dialog or when no cell can be touched.
constexpr int kExpeditionTurns = 6;

// In the order of StartPoint's values, since names and values are turned into each other by
// position.
constexpr std::array kNames{"new", "late", "expedition"};

// The notices of a first visit, seen.
constexpr const char* kGuidesSeen[] = {"guide_formteam",          "show_salary_guide", "show_battle_guide",
                                       "blackshop_guide",         "battle_guide",      "stage9_finish",
                                       "move_alert_with_monster", "low_hp_warning"};

void StartNewTown(Driver& game) {
  game.Start(SceneName::kTown);
  game.Tap("ClickNo");  // The tutorial.
  // Lets the town come to rest before the next step taps in it.
  game.Settle();
}

void QuickStart(Driver& game) {
  game.Tap("ClickUI:market");
  game.Tap("SuperInit");
  game.Tap("ClickYes");
  game.Tap("DialogMarket/Hide");
  game.Settle();
}

// Puts each work line of a store to work. A store with nothing to produce is left alone, its
// upgrade included.
void StartJobs(EquipmentHelper::StoreType store, bool firstUpgrades) {
  const std::vector<std::string> goods = GameHelper::GetAvailableProduce(store);
  const RecordList<WorkLine>& lines = *GameHelper::GetListWorkLinesByStoreType(store);
  for (std::size_t index = 0; index < lines.size() && !goods.empty(); ++index) {
    WorkLine& line = *lines[index];
    // Starts lie ten minutes apart, the fourth line's 1800 s back, so that the jobs stand at
    // different stages.
    line.startTime = GameData::main->time - static_cast<double>(index) * 600;
    if (firstUpgrades && index == 0) {
      line.bUpgrading = true;
      line.totalTime = GameHelper::GetWorkLineUpgradeTime(line);
      // A line being upgraded gets no goods.
      continue;
    }
    // Strides through the goods for variety: with ten of them, the first four lines take numbers
    // 0, 7, 4 and 1.
    line.equitmentId = goods[(index * 7) % goods.size()];
    // Half of the most a line can make, but at least one: a limit of 1 halves to 0 and is raised
    // again.
    line.num = std::max(1, GameHelper::GetWorkLineMaxJobNum(line.level) / 2);
    line.totalTime = GameHelper::GetProduceTime(line.equitmentId, line.num);
  }
}

// What months of play leave behind, made with the rules that the panels call.
void FillTown() {
  GameData& game = *GameData::main;
  // std::max only raises, so progress that the quick start already gave is not lost.
  game.stageDone = std::max(game.stageDone, kLateStageDone);
  game.stageInfinite = std::max(game.stageInfinite, 61);
  game.b10001 = true;
  for (const char* flag : kGuidesSeen) GameData::SetFlag(flag, 1);
  for (const auto& [id, building] : GameData::dictBuildingData) {
    // Three quarters in whole numbers: a highest level of 10 gives 30 / 4 = 7. A highest level of
    // 1 gives 0, and the building keeps the level it has.
    building->level = std::max(building->level, GameHelper::GetBuildingMaxLevel(id) * 3 / 4);
  }
  // Leaves an upgrade of the mine under way, begun 100 s ago.
  GameData::GetBuildingData(Building::kMine)->startUpgradeTime = game.time - 100;
  GameData::CheckAll();
  GameHelper::ChangeFame(GameHelper::GetFameMax() * 0.8f);

  for (const std::string& id : EquipmentHelper::GetAllEquipmentId()) {
    const auto item = EquipmentHelper::GetEquipmentData(id);
    // Cursed pieces stay out of the general stock, and the first three are unlocked further down.
    if (!item || IsCursePiece(*item)) continue;
    GameHelper::StoreEquipment(id, kSamplesOfEach);
    if (item->storeType != EquipmentHelper::StoreType::grocery) GameHelper::StoreEquipment(Util::WithLevel(id, 1), 1);
    GameData::dictEquipmentExp[id] = 0.6f;
    GameData::dictSellLog[id] = 12;
  }
  for (const std::string& id : ResHelper::GetAllDictDataKeys()) GameHelper::StoreRes(id, 400);

  for (const EquipmentHelper::StoreType store : EquipmentHelper::kStoreTypes)
    StartJobs(store, store == EquipmentHelper::StoreType::armor);
  if (const std::vector<std::string> ideas = GameHelper::GetAvailableInvent(); !ideas.empty()) {
    // All invention lines work on the same idea, the first available.
    for (const auto& line : game.listInventLines) {
      line->equitmentId = ideas.front();
      line->startTime = game.time;
      line->totalTime = GameHelper::GetInventTime(line->equitmentId);
    }
  }

  const std::vector<std::string> goods = GameHelper::GetAvailableProduce(EquipmentHelper::StoreType::weapon);
  // Up to six racks with two pieces each, fewer if fewer weapons can be made.
  for (std::size_t rack = 0; rack < goods.size() && rack < 6; ++rack) GameHelper::ShopAddToSellList(goods[rack], 2);
  GameHelper::RefeshBuyList();
  for (int level = 0; level < 5; ++level) game.listQuests.push_back(GameHelper::GenQuest(level));
  for (const int stage : {12, 30}) {
    auto sweep = std::make_shared<FarmStatus>();
    sweep->stageId = stage;
    sweep->times = 2;
    // Begun five minutes ago, so that the sweeps are already under way when the soak loads the
    // file.
    sweep->timeStart = game.time - 300;
    sweep->timeTotal = GameHelper::GetFarmTime(stage);
    game.listFarmStatus.push_back(sweep);
  }
  for (const std::string& id : EquipmentHelper::listCursedEquip | std::views::take(3)) GameHelper::UnlockCurseEquip(id);
  for (const std::string& id : GameHelper::GetMajorsInStore() | std::views::take(4)) game.listMajorBought.push_back(id);
  GameData::Save();
}

// A party of four from team forming's candidates, sent as team forming sends one.
void SetOut(Driver& game) {
  HeroList heroes = GameHelper::GenHeros(kExpeditionStage, TeamType::kaihuang);
  // Cuts the candidates to the size of a team, keeping the first ones.
  heroes.resize(Team::kSize);
  // Weaker than the stage wants, so that the soak meets falls and defeats as well as wins.
  for (const auto& hero : heroes) hero->level = std::max(1, hero->level * 2 / 3);
  // The team, stage and fame are handed over through these statics, so they must be set before the
  // scene is loaded.
  SceneTransfer::listHerosInTeam = heroes;
  SceneTransfer::stageId = kExpeditionStage;
  SceneTransfer::fameChange = 0;
  Scene::Load(SceneName::kExpedition);
  // The change of scene needs frames to happen, and the steps after it let the new scene set
  // itself up.
  game.StepUntil([] { return Scene::ActiveName() == SceneName::kExpedition; });
  game.Step(2);
  game.Settle();
}

void WalkAndLeave(Driver& game) {
  for (int turn = 0; turn < kExpeditionTurns; ++turn) {
    // Looked up again each turn, because a move can change which cells can be touched.
    const std::vector<Object*> cells = Screen::Where(
        [](const Object& object) { return object.name.starts_with("cell:") && Screen::TouchPoint(object); });
    if (cells.empty()) break;
    // A fixed stride in place of random choice: with 12 cells, the six turns take 0, 5, 10, 3, 8
    // and 1.
    game.TapAt(*Screen::TouchPoint(*cells[(turn * 5) % cells.size()]));
    // A turn is over when the input lock is free. An open dialog also ends the wait, since it may
    // hold the lock until it is answered.
    game.StepUntil([] { return Probe::LockCount() == 0 || !Probe::Dialogs().empty(); });
    while (game.TopDialog() == "DialogAlert") game.Tap("DialogAlert/Hide");
    // Anything beyond a plain alert ends the walk.
    if (!Probe::Dialogs().empty()) break;
  }
  // Dialogs left open would cover the button for leaving.
  Dialog::HideAllDialogs();
  game.Settle();
  game.Tap("TempLeave");
  game.Tap("DialogConfirm/ClickYes");
  game.StepUntil([] { return Scene::ActiveName() == SceneName::kTown; });
  game.Settle();
}

}  // namespace

std::optional<StartPoint> ParseStartPoint(std::string_view name) {
  const auto found = std::ranges::find(kNames, name);
  if (found == kNames.end()) return std::nullopt;
  // The position is the value: "late" is at 1.
  return static_cast<StartPoint>(found - kNames.begin());
}

// at() throws for a value without a name.
std::string_view NameOf(StartPoint point) { return kNames.at(static_cast<std::size_t>(point)); }

void PlayTo(StartPoint point, const std::string& folder) {
  Driver game({.saveDir = folder, .seed = kSeed});
  StartNewTown(game);
  if (point != StartPoint::newGame) {
    QuickStart(game);
    FillTown();
  }
  if (point == StartPoint::expedition) {
    SetOut(game);
    WalkAndLeave(game);
  }
  // Saves once more, so that the file holds the state after the last stage played.
  GameData::Save();
  const std::vector<std::string> problems = game.TakeProblems();
  // A start point reached with problems in the log is refused, as each soak from it would begin
  // with them. The files are already written by then, so a caller must not use the folder after
  // this throws.
  if (!problems.empty()) throw Driver::Failure("on the way to the start of the soak: " + problems.front());
}
