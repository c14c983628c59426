/*
 * Draws a cell of the floor as a stack of sprite layers, read anew from the cell at each update,
 * and animates how blocks and the backdrop come and go. Dress ties a block to its cell and hands
 * the layers made by Build to the components that move them. In state init just the ground and the
 * target mark can show; in state normal a change in the cell appears by itself, with no call to
 * the view. FloorShowHide moves the scale of a block or its fog by a fixed step per update, while
 * BattleBackground fades by elapsed time.
 */
#include "expedition/views/floor_block.h"

#include <cmath>

#include "combat/interaction.h"
#include "combat/monster.h"
#include "combat/stage.h"
#include "engine/frame_time.h"
#include "engine/scene.h"
#include "expedition/battle_main.h"
#include "expedition/views/enemy_value_ui.h"
#include "expedition/views/monster_animator.h"
#include "tables/sprite_helper.h"

namespace {

// Sizes in world units; a block is one unit each way and its ground picture has the gap built in.
constexpr float kFigure = 0.8f;
constexpr float kWarnIcon = 0.56f;
// These multiply the layer's own size of 0.8, so a boss is 1.2 * 0.8 = 0.96 units wide and stays
// inside its block.
constexpr float kBossScale = 1.2f;
constexpr float kEliteScale = 1.1f;
constexpr float kNormalScale = 0.98f;
// This step and the next are per update, not per second, so the length of a motion follows the
// frame rate.
constexpr float kGrowStep = 0.15f;
constexpr float kFogStep = 0.1f;
constexpr float kValuePanelScale = 0.7f;
// The mark swings between 0.94 and 1.06 of its size; at 6 radians a second one breath takes about
// 1.05 seconds.
constexpr float kMarkBreath = 0.06f;
constexpr float kMarkPace = 6;  // Radians a second.
constexpr char kValuePanelLayer[] = "FloorMarks";

// The screen's size turned into world units, so that the backdrop covers the view once it sits at
// the camera's position.
constexpr Vec2 kBackdropSize{kScreen.w / kScreenUnitsPerWorldUnit, kScreen.h / kScreenUnitsPerWorldUnit};

constexpr char kFullFog[] = "ground/fog";
constexpr char kHalfFog[] = "ground/fog_half";
constexpr char kWatch[] = "ground/watch";
constexpr char kTarget[] = "ground/target";

// Later rows win, so their order is that of the rule.
struct Warning {
  bool (*applies)(const MapData::MapUnit& cell);
  const char* sprite;
};

bool Holds(const MapData::MapUnit& cell, std::string_view mark) {
  return cell.HasInteraction() && cell.interaction->IsOfKind(mark);
}

// A cell that meets several rows gets the last one: with both a hidden monster and a hidden exit
// it shows the exit's icon. The trap row tests the fog itself, so its warning lasts until the fog
// is opened.
constexpr Warning kWarnings[] = {
    {[](const MapData::MapUnit& cell) { return cell.HasMonster() && cell.IsHidden(); }, "ui/warn_monster"},
    {[](const MapData::MapUnit& cell) {
       return Holds(cell, InteractionId::kTrapMark) && cell.fogState != FogState::opened;
     },
     "ui/warn_trap"},
    {[](const MapData::MapUnit& cell) {
       return (Holds(cell, InteractionId::kCampMark) || Holds(cell, InteractionId::kSpring)) && cell.IsHidden();
     },
     "ui/warn_camp"},
    {[](const MapData::MapUnit& cell) { return Holds(cell, InteractionId::kExit) && cell.IsHidden(); }, "ui/warn_exit"},
};

Object& Layer(Object& block, const char* name, float size, const char* sprite = nullptr) {
  Object& layer = block.AddChild(name);
  layer.Add<SpriteRenderer>(sprite ? SpriteHelper::GetSprite(sprite) : nullptr);
  layer.SetSize({size, size});
  return layer;
}

// Only for layers made by Layer, which gives them the renderer that is dereferenced here.
SpriteRenderer& Renderer(const Handle<Object>& layer) { return *layer->Get<SpriteRenderer>(); }

// The literal word "null" in the data counts as no picture, just like an empty id.
const Sprite* SpriteOrNone(const std::string& id) {
  return id.empty() || id == "null" ? nullptr : SpriteHelper::GetSprite(id);
}

}  // namespace

FloorBlock& FloorBlock::Dress(Object& block, MapData::MapUnit& cell, const std::string& groundSprite) {
  FloorBlock& view = block.Add<FloorBlock>();
  // The cell has to belong to the current stage: sharing ownership of that stage is what keeps the
  // bare pointer set next valid.
  view.floor_ = Stage::currentStage;
  view.mapUnit = &cell;
  Renderer(view.goBg).sprite = groundSprite.empty() ? nullptr : SpriteHelper::GetSprite(groundSprite);
  block.Add<FloorShowHide>().goFog = view.goFog;
  MonsterAnimator& animator = block.Add<MonsterAnimator>();
  animator.goMonster = view.goMonster;
  animator.goEffect = view.goEffect;
  // Keeps the block invisible from the moment it is dressed, without waiting for
  // FloorShowHide::Start.
  block.scale = {0, 0};
  return view;
}

void FloorBlock::Build() {
  Object& block = GetObject();
  // Siblings are drawn in order, so the fog lies under the figures. It can't cover them:
  // ShowMonster and ShowInteraction have to switch their layers off on a hidden cell.
  goBg = &Layer(block, "SpriteBg", 1);
  goFog = &Layer(block, "goFog", 1);
  goInteraction = &Layer(block, "goInteraction", kFigure);
  goMonster = &Layer(block, "goMonster", kFigure);
  goEffect = &Layer(block, "goEffect", kFigure);
  goWatch = &Layer(block, "goWatch", 1, kWatch);
  goWarn = &Layer(block, "goWarn", kWarnIcon);
  goSkillMask = &Layer(block, "goSkillMask", 1, kTarget);
  spriteFullFog = SpriteHelper::GetSprite(kFullFog);
  spriteHalfFog = SpriteHelper::GetSprite(kHalfFog);
}

void FloorBlock::Update() {
  goBg->SetActive(true);
  const BattleMain* battle = BattleMain::main.Get();
  const bool aimedAt = battle && mapUnit && battle->bSelectingTarget && battle->IsMasked(*mapUnit);
  // Settled before the state is looked at, so a block in state init can carry the target mark too.
  goSkillMask->SetActive(aimedAt);
  if (aimedAt) {
    // The mark breathes, so that it reads through the monster's panel.
    const float breath = 1 + kMarkBreath * std::sin(static_cast<float>(Time::Now()) * kMarkPace);
    goSkillMask->scale = {breath, breath};
  }
  if (state == State::init) {
    // The effect layer is left out because MonsterAnimator switches it.
    for (const Handle<Object>& layer : {goFog, goMonster, goInteraction, goWatch, goWarn}) layer->SetActive(false);
    return;
  }
  if (state != State::normal || !mapUnit) return;

  const MapData::MapUnit& cell = *mapUnit;
  ShowValuePanel(!cell.IsHidden() && cell.HasMonster());
  ShowInteraction(cell.IsHidden());
  ShowMonster(cell.IsHidden());
  ShowFog();
  goWatch->SetActive(cell.watch);
  ShowWarning();
}

// Creates the panel on first need, keeps it between updates, and destroys it once the cell has no
// visible monster.
void FloorBlock::ShowValuePanel(bool shown) {
  if (!shown) {
    if (goEnemyValueUI) goEnemyValueUI->Destroy();
    return;
  }
  if (!goEnemyValueUI) {
    Object& canvas = Scene::Active().Canvas();
    Object* marks = canvas.FindChild(kValuePanelLayer);
    EnemyValueUI& panel = (marks ? *marks : canvas).Instantiate<EnemyValueUI>();
    // Puts the panel beneath whatever else shares its parent.
    panel.GetObject().SetAsFirstSibling();
    panel.GetObject().scale = {kValuePanelScale, kValuePanelScale};
    goEnemyValueUI = &panel.GetObject();
  }
  // Set again at each update, so the panel follows a change of the cell's monster and the block's
  // movement.
  goEnemyValueUI->Get<EnemyValueUI>()->monster = mapUnit->monster;
  // Canvas positions count from the middle of the screen, hence the subtraction: a block at the
  // very centre gives {0, 0}.
  goEnemyValueUI->position = GetObject().ScreenPosition() - kScreen.Centre();
}

void FloorBlock::ShowInteraction(bool hidden) {
  goInteraction->SetActive(false);
  if (!mapUnit->HasInteraction() || hidden) return;
  const Interaction& interaction = *mapUnit->interaction;
  const auto data = interaction.GetInteractionData();
  if (!data) return;
  const bool used = interaction.interactionState == Interaction::InteractionState::afterinter;
  // A used interaction without an after picture yields null here, and the layer stays off.
  const Sprite* sprite = SpriteOrNone(used ? data->spriteIdAfter : data->spriteIdBefore);
  goInteraction->SetActive(sprite != nullptr);
  Renderer(goInteraction).sprite = sprite;
}

void FloorBlock::ShowMonster(bool hidden) {
  goMonster->SetActive(false);
  if (!mapUnit->HasMonster() || hidden) return;
  const Monster& monster = *mapUnit->monster;
  const auto data = monster.GetMonsterData();
  Renderer(goMonster).sprite = data ? SpriteHelper::GetSprite(data->spriteId) : nullptr;
  const float size = monster.isBoss ? kBossScale : monster.isElite ? kEliteScale : kNormalScale;
  // A running attack swells the picture on its own.
  const MonsterAnimator* animator = GetObject().Get<MonsterAnimator>();
  // The attack writes this same scale, so setting the size here would undo the swell. At other
  // times this restores the boss or elite size after MonsterAnimator::Reset has put it to 0.98.
  if (!animator || animator->animate != MonsterAnimator::Animation::attack) goMonster->scale = {size, size};
  goMonster->SetActive(true);
}

void FloorBlock::ShowFog() {
  const FogState fog = mapUnit->fogState;
  goFog->SetActive(fog != FogState::opened);
  // Seen cells get the half fog and any other unopened state the full one; the sprite set for an
  // opened cell doesn't matter, as its layer is off.
  Renderer(goFog).sprite = fog == FogState::seen ? spriteHalfFog : spriteFullFog;
}

void FloorBlock::ShowWarning() {
  goWarn->SetActive(false);
  if (!mapUnit->detect) return;
  const char* icon = nullptr;
  for (const Warning& warning : kWarnings) {
    // No break here: going on through the table is what lets a later row replace an earlier icon.
    if (warning.applies(*mapUnit)) icon = warning.sprite;
  }
  if (!icon) return;
  Renderer(goWarn).sprite = SpriteHelper::GetSprite(icon);
  goWarn->SetActive(true);
}

void FloorShowHide::Start() { GetObject().scale = {0, 0}; }

void FloorShowHide::Update() {
  Object& block = GetObject();
  float x = block.scale.x;
  switch (d) {
    case Motion::show:
      // From 0 the sixth step reaches about 0.9 and the seventh 1.05, which is cut to 1 and ends
      // the motion. Hiding takes seven steps likewise.
      if (x < 1) x += kGrowStep;
      if (x > 1) {
        x = 1;
        d = Motion::none;
      }
      block.scale = {x, x};
      break;
    case Motion::hide:
      if (x > 0) x -= kGrowStep;
      if (x < 0) {
        x = 0;
        d = Motion::none;
      }
      block.scale = {x, x};
      break;
    case Motion::fog: {
      float width = goFog->scale.x + kFogStep;
      if (width > targetScale) {
        width = targetScale;
        d = Motion::none;
      }
      // Only the width grows while the height stays at its target, which makes the fog wipe in
      // sideways.
      goFog->scale = {width, targetScale};
      break;
    }
    case Motion::none:
      break;
  }
}

// The scale isn't reset, so a block caught while shrinking grows on from its present size.
void FloorShowHide::BeginShow() { d = Motion::show; }

void FloorShowHide::BeginHide() {
  // The monster goes before the shrinking starts, so a block in state normal drops the picture and
  // value panel at its next update instead of shrinking them along.
  if (FloorBlock* block = GetObject().Get<FloorBlock>(); block && block->mapUnit) block->mapUnit->monster = nullptr;
  d = Motion::hide;
}

void FloorShowHide::BeginShowFog() {
  d = Motion::fog;
  // The present width becomes the width to reach, so the fog must be at its full size when this is
  // called.
  targetScale = goFog->scale.x;
  goFog->scale = {0, targetScale};
}

BattleBackground& BattleBackground::Create(Object& world) {
  Object& backdrop = world.AddChild("goBackground");
  backdrop.Add<SpriteRenderer>();
  backdrop.SetSize(kBackdropSize);
  backdrop.SetAsFirstSibling();
  return backdrop.Add<BattleBackground>();
}

void BattleBackground::SetSprite(const std::string& spriteId) {
  GetObject().Get<SpriteRenderer>()->sprite = SpriteHelper::GetSprite(spriteId);
}

void BattleBackground::BeginShow() {
  alpha = 0;
  d = 1;
  ani = true;
}

void BattleBackground::BeginHide() {
  alpha = 1;
  d = -1;
  ani = true;
}

void BattleBackground::Update() {
  if (ani) {
    alpha += d * Time::Delta();
    // Passing either end stops the fade: at a frame of 0.1 s alpha moves by 0.1, and an overshoot
    // is clamped back to 0 or 1.
    if (alpha < 0 || alpha > 1) {
      alpha = std::clamp(alpha, 0.0f, 1.0f);
      ani = false;
    }
  }
  Object& backdrop = GetObject();
  backdrop.Get<SpriteRenderer>()->color = Colors::kWhite.WithAlpha(alpha);
  // Fixed to the screen, and behind the blocks that the floor adds later.
  backdrop.position = Scene::Active().MainCamera().Position();
  if (backdrop.SiblingIndex() != 0) backdrop.SetAsFirstSibling();
}
