// A frame's steps, layout and draw list in the busiest screens, while the player scrolls them and while they rest.

#include "combat/recruiting.h"
#include "combat/scene_transfer.h"
#include "combat/stage.h"
#include "economy/buildings.h"
#include "economy/game_data.h"
#include "economy/storage.h"
#include "engine/scene.h"
#include "engine/ui/scroll_view.h"
#include "game/bench_game.h"
#include "platform/random.h"
#include "playtest/screen.h"
#include "tables/ids.h"

namespace {

// Each screen's list has 384 actions at six drags, 192 of scrolling and as many of rest, so 1500
// iterations go through it nearly four times.
constexpr int kFrames = 1500;
constexpr int kDrags = 6;

// The list that takes most of the screen.
Rect LargestList() {
  Rect largest;
  for (Object* list : Screen::Where([](const Object& object) {
         const ScrollView* view = object.Get<ScrollView>();
         return view && view->CanScroll();
       })) {
    const Rect seen = list->VisibleRect();
    // Only the part in view counts, and a list wholly out of sight has no area and cannot win.
    if (seen.w * seen.h > largest.w * largest.h) largest = seen;
  }
  if (largest.IsEmpty()) throw Driver::Failure("no list to scroll");
  return largest;
}

// The rest is as long as the scrolling, so the figures cover both alike. The actions hold a
// pointer to game, which must stay alive while they run.
std::vector<BenchGame::Action> ScrollAndRest(BenchGame& game, const Rect& area) {
  std::vector<BenchGame::Action> actions = game.ScrollThrough(area, kDrags);
  const std::vector<BenchGame::Action> rest = game.Idle(static_cast<int>(actions.size()));
  actions.insert(actions.end(), rest.begin(), rest.end());
  return actions;
}

void MeasureShop(benchmark::State& state, const std::string& assets) {
  BenchGame game("shop", assets);
  game.StartLateTown();
  GameData::GetBuildingData(Building::kShop)->level = 30;
  game.FillStorage();
  game.Tap("building:store");
  // The list is measured only after these three seconds, since every drag aims at where it lies
  // then.
  game.StepSeconds(3);
  // The counter tells how many entries the times go with, so the shipped and tenfold runs can be
  // compared.
  state.counters["held"] = static_cast<double>(GameData::dictEquipment.size());
  TimeFrames(state, ScrollAndRest(game, LargestList()));
}

void MeasureStorage(benchmark::State& state, const std::string& assets) {
  BenchGame game("storage", assets);
  game.StartLateTown();
  game.FillStorage();
  game.Tap("ClickUI:storage");
  game.Tap("DialogStorage/ClickEquip");
  game.StepSeconds(3);
  state.counters["held"] = static_cast<double>(GameData::dictEquipment.size());
  TimeFrames(state, ScrollAndRest(game, LargestList()));
}

void Shop(benchmark::State& state) { MeasureShop(state, ""); }
// The assets are built before the game and outside the timed loop.
void ShopTenfold(benchmark::State& state) { MeasureShop(state, TenfoldAssets()); }
void Storage(benchmark::State& state) { MeasureStorage(state, ""); }
void StorageTenfold(benchmark::State& state) { MeasureStorage(state, TenfoldAssets()); }

// The candidates of a hired party, with every item in storage for their slots.
void TeamForming(benchmark::State& state) {
  BenchGame game("team");
  game.StartLateTown();
  game.FillStorage();
  game.HireForNextStage();
  game.StepSeconds(2);
  TimeFrames(state, ScrollAndRest(game, LargestList()));
}

// An endless floor of the largest size with every cell seen, panned about.
void Floor(benchmark::State& state) {
  constexpr int kWidth = 9;
  constexpr int kHeight = 12;
  BenchGame game("floor");
  game.StartLateTown();
  GameData::SetFlag("show_battle_guide", 1);
  // Seeds are tried in order from 1, and the party is drawn right after seeding, so a search can
  // be repeated.
  for (std::uint64_t seed = 1;; ++seed) {
    if (seed > 500) throw Driver::Failure("no endless floor of 9 x 12 in 500 seeds");
    Random::Seed(seed);
    HeroList heroes = GameHelper::GenHeros(StageId::kEndless, TeamType::kaihuang);
    heroes.resize(4);
    SceneTransfer::listHerosInTeam = heroes;
    SceneTransfer::stageId = StageId::kEndless;
    // A kept expedition would be resumed, so it is cleared to have each try start a new floor.
    GameData::main->inbattle = false;
    GameData::main->battleData = {};
    Scene::Load(SceneName::kExpedition);
    game.StepUntil([] { return Scene::ActiveName() == SceneName::kExpedition && Stage::currentStage; });
    game.Settle();
    const MapData& map = Stage::currentStage->mapData;
    if (map.width == kWidth && map.height == kHeight) break;
    // Back to town first, or the next wait for kExpedition could be met at once by the floor just
    // turned down.
    Scene::Load(SceneName::kTown);
    game.StepUntil([] { return Scene::ActiveName() == SceneName::kTown; });
    game.Settle();
  }
  for (MapData::MapUnit& cell : Stage::currentStage->mapData.listData) cell.fogState = FogState::seen;
  game.StepSeconds(2);
  // No list is looked for here: the drags run over a fixed area, and at its height of 560 each
  // covers about 373.
  TimeFrames(state, ScrollAndRest(game, {60, 300, 600, 560}));
}

// A screen that cannot be reached is reported, and the others still run.
void Register(const char* name, void (*measure)(benchmark::State&)) {
  benchmark::RegisterBenchmark(name,
                               [measure](benchmark::State& state) {
                                 try {
                                   measure(state);
                                 } catch (const Driver::Failure& failure) {
                                   // Unwinding has already destroyed the game when its failure is
                                   // reported, so the next benchmark can make its own driver.
                                   state.SkipWithError(failure.what());
                                 }
                               })
      ->Iterations(kFrames)
      ->Unit(benchmark::kMicrosecond);
}

// The initialiser runs before main, so the benchmarks are known when the library looks for them.
const bool registered = [] {
  Register("frame/storage", Storage);
  Register("frame/storage_tenfold", StorageTenfold);
  Register("frame/shop", Shop);
  Register("frame/shop_tenfold", ShopTenfold);
  Register("frame/team_forming", TeamForming);
  Register("frame/floor_9x12", Floor);
  return true;
}();

}  // namespace
