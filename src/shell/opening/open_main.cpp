/*
 * Runs the opening scene as two sequences side by side: one brings the pictures in, the other
 * loads tables and then sprites a little each frame so the animation keeps moving. Update waits
 * until both are done before it takes a touch, which fades the emblem and leads to the town. A
 * table that fails to load stops the loading, and the scene then stays here with its error.
 */
#include "shell/opening/open_main.h"

#include <vector>

#include "economy/game_data.h"
#include "engine/scene.h"
#include "engine/touch.h"
#include "options/game_option.h"
#include "platform/log.h"
#include "shell/online/adv.h"
#include "shell/opening/open_scene_item_animation.h"
#include "tables/black_market_helper.h"
#include "tables/equipment_helper.h"
#include "tables/interaction_helper.h"
#include "tables/lang_helper.h"
#include "tables/major_helper.h"
#include "tables/monster_helper.h"
#include "tables/prop_helper.h"
#include "tables/res_helper.h"
#include "tables/scene_names.h"
#include "tables/skill_helper.h"
#include "tables/sprite_helper.h"
#include "tables/stage_helper.h"
#include "tables/table_error.h"
#include "tables/word_helper.h"

namespace {

constexpr float kBeat = 0.1f;  // Seconds from one picture to the next.
constexpr int kFadeFrames = 10;
constexpr std::size_t kSpritesPerFrame = 50;

void LoadStatsAndWords() {
  PropHelper::Load();
  WordHelper::Load();
}

// One a frame.
constexpr void (*kTableLoads[])() = {
    LoadStatsAndWords, LangHelper::Load,    ResHelper::Load,         EquipmentHelper::Load,   SkillHelper::Load,
    MajorHelper::Load, MonsterHelper::Load, InteractionHelper::Load, BlackMarketHelper::Load, StageHelper::Load,
};

std::vector<std::string> TableSpriteIds() {
  std::vector<std::string> ids;
  // Generic because each table returns its own record type; a key without a record is skipped.
  const auto collect = [&ids](const std::vector<std::string>& keys, auto lookUp) {
    for (const std::string& key : keys) {
      if (const auto record = lookUp(key)) ids.push_back(record->spriteId);
    }
  };
  collect(ResHelper::GetAllDictDataKeys(), ResHelper::GetResData);
  collect(EquipmentHelper::GetAllDictDataKeys(), EquipmentHelper::GetEquipmentData);
  collect(SkillHelper::GetAllDictDataKeys(), SkillHelper::GetSkillData);
  collect(MajorHelper::GetAllDictDataKeys(), MajorHelper::GetMajorData);
  collect(MonsterHelper::GetAllDictDataKeys(), MonsterHelper::GetMonsterData);
  // Apart from the others, since each record names two sprites.
  for (const std::string& key : InteractionHelper::GetAllDictDataKeys()) {
    if (const auto record = InteractionHelper::GetInteractionData(key)) {
      ids.insert(ids.end(), {record->spriteIdAfter, record->spriteIdBefore});
    }
  }
  return ids;
}

}  // namespace

void OpenMain::Start() {
  GameOption::Init();
  GameOption::Load();
  main = this;
  ADV::Init();
  StartSequence(FirstAnimation());
  StartSequence(LoadSprites());
}

void OpenMain::Update() {
  // Text lives on the canvas, so the title follows its ribbon by hand.
  goTextTitle->scale = gos0[kRibbon]->scale;
  goTextTitle->SetActive(!failed_ && gos0[kRibbon]->IsActive());

  // Either sequence may finish first, so both are checked; once closing begins the prompt goes and
  // further touches do nothing.
  const bool waitsForTouch = state == State::waiting && loadDone;
  gos0[kPrompt]->SetActive(waitsForTouch);
  const Touch* touch = Touches::Single();
  if (waitsForTouch && touch && touch->phase == Touch::Phase::began) StartSequence(SecondAnimation());
}

OpenSceneItemAnimation& OpenMain::Item(int index) const { return *gos0[index]->Get<OpenSceneItemAnimation>(); }

Sequence OpenMain::FirstAnimation() {
  co_await Seconds(0.3f);
  Item(kLand).BeginMoveUp();
  co_await Seconds(0.2f);
  for (int i = kLand + 1; i < kSky; ++i) {
    Item(i).BeginDrop();
    co_await Seconds(kBeat);
  }
  for (int i = kPrompt + 1; i < kEmblem; ++i) {
    Item(i).BeginZoom();
    co_await Seconds(kBeat);
  }
  // Runs backwards, from the ribbon down to the emblem.
  for (int i = kRibbon; i >= kEmblem; --i) {
    Item(i).BeginZoom();
    co_await Seconds(kBeat);
  }
  state = State::waiting;
}

// Catches a TableError alone; any other exception passes through. Once failed_ is set it stays
// set, and it also hides the title.
bool OpenMain::TryLoad(void (*load)()) {
  try {
    load();
  } catch (const TableError& error) {
    Log::Error("{}", error.what());
    ShowError(error.what());
    failed_ = true;
  }
  return !failed_;
}

Sequence OpenMain::LoadSprites() {
  for (const auto load : kTableLoads) {
    // Returning here leaves loadDone false, so no touch can start the game on incomplete tables.
    if (!TryLoad(load)) co_return;
    co_await NextFrame();
  }
  // Read only after every table has loaded, as the ids come from their records.
  const std::vector<std::string> ids = TableSpriteIds();
  co_await NextFrame();
  for (std::size_t i = 0; i < ids.size(); ++i) {
    // With 120 ids the batches are 50, 50 and 20. The first test avoids a wasted frame at index 0,
    // and skipped ids count towards a batch.
    if (i > 0 && i % kSpritesPerFrame == 0) co_await NextFrame();
    if (!ids[i].empty() && ids[i] != "null") SpriteHelper::Load(ids[i]);
  }
  co_await NextFrame();
  loadDone = true;
}

Sequence OpenMain::SecondAnimation() {
  state = State::closing;
  for (int i = 0; i < kFadeFrames; ++i) {
    // Alpha goes from 1 down to 0.1 over ten frames; the scene change takes away the rest. Without
    // the cast the division would be whole and give 0 each time.
    gos0[kEmblem]->Get<SpriteRenderer>()->color.a = 1 - static_cast<float>(i) / kFadeFrames;
    co_await NextFrame();
  }
  Go();
}

void OpenMain::Go() {
  // Comes before the scene change, so the game data is set up by the time the town is asked for.
  GameData::Init();
  Scene::Load(SceneName::kTown);
}
