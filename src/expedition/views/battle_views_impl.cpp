/*
 * Passes the expedition controller's requests on to the widgets that draw them. AddTo builds those
 * widgets once on the scene. Later calls reach them in three ways: through components found on the
 * floor block, through the widgets' own `main` handles, or through the two handles kept here. A
 * request whose widget is absent is dropped or falls back to the base class, so the controller
 * need not check.
 */
#include "expedition/views/battle_views_impl.h"

#include "engine/scene.h"
#include "engine/ui/node.h"
#include "expedition/views/dialog_hero_detail.h"
#include "expedition/views/dialog_interaction_dialog.h"
#include "expedition/views/dialog_monster_detail.h"
#include "expedition/views/dialog_team_detail.h"
#include "expedition/views/floor_block.h"
#include "expedition/views/fly_text.h"
#include "expedition/views/loot_list.h"
#include "expedition/views/monster_animator.h"
#include "expedition/views/notices.h"
#include "expedition/views/skill_cast_animator.h"
#include "expedition/views/team_container.h"
#include "shell/theme/palette.h"

namespace {

// Over the floor, clear of the top bar and of the party panel.
constexpr Vec2 kWarningPlace{0, 170};
// Both places count from the centre, so the banner stands 90 units from the warning (260 against
// 170) and the two can show together.
constexpr Vec2 kBannerPlace{0, 260};
// Counted from the top left corner, where a negative y leads downwards.
constexpr Vec2 kLogPlace{Metrics::kGap, -210};

// Gives null when the block lacks the component, so every caller tests the result before using it.
template <class T>
T* On(Object& block) {
  return block.Get<T>();
}

}  // namespace

std::unique_ptr<BattleViews> BattleViews::Make() { return std::make_unique<ExpeditionViews>(); }

// Must run before the other requests can show anything: the background and the flying effects need
// the handles set here, and the notices and dialogs need their widgets made.
void ExpeditionViews::AddTo(Scene& scene) {
  background_ = &BattleBackground::Create(scene.World());

  Object& canvas = scene.Canvas();
  Object& marks = Node().Name("FloorMarks").Into(canvas);
  // Goes ahead of whatever the canvas already holds.
  marks.SetAsFirstSibling();
  // The leading :: on the calls below reaches the global Make. Inside this class the plain name
  // would find BattleViews::Make.
  canvas.Instantiate<TeamContainer>();
  ::Make<LootList>().Into(canvas);
  ::Make<TextLog>().At(Anchor::kTopLeft, kLogPlace).Into(canvas);
  ::Make<TextWarning>().At(Anchor::kCentre, kWarningPlace).Into(canvas);
  ::Make<SkillCastAnimator>().At(Anchor::kCentre, kBannerPlace).Into(canvas);
  effects_ = &Node().Name("Effects").Into(canvas);

  canvas.Instantiate<DialogHeroDetail>();
  canvas.Instantiate<DialogTeamDetail>();
  canvas.Instantiate<DialogMonsterDetail>();
  canvas.Instantiate<DialogInteractionDialog>();
}

void ExpeditionViews::DressBlock(Object& block, MapData::MapUnit& cell, const std::string& groundSprite) {
  FloorBlock::Dress(block, cell, groundSprite);
}

void ExpeditionViews::BeginShow(Object& block) {
  if (auto* motion = On<FloorShowHide>(block)) motion->BeginShow();
}

// Only blocks dressed with a FloorBlock have a state to set; others are left as they are.
void ExpeditionViews::SetNormal(Object& block) {
  if (auto* view = On<FloorBlock>(block)) view->state = FloorBlock::State::normal;
}

void ExpeditionViews::BeginShowFog(Object& block) {
  if (auto* motion = On<FloorShowHide>(block)) motion->BeginShowFog();
}

void ExpeditionViews::BeginHide(Object& block, MapData::MapUnit& cell) {
  auto* motion = On<FloorShowHide>(block);
  // With no motion to play, the base version still clears the cell's monster. Otherwise the hiding
  // is left to FloorShowHide, and the cell is not touched here.
  if (!motion) return BattleViews::BeginHide(block, cell);
  motion->BeginHide();
}

// The value panel stands on the canvas, not under the block, so destroying the block would not
// take it along.
void ExpeditionViews::RemoveBlock(Object& block) {
  if (auto* view = On<FloorBlock>(block); view && view->goEnemyValueUI) view->goEnemyValueUI->Destroy();
}

void ExpeditionViews::SetBackground(const std::string& spriteId) {
  if (background_) background_->SetSprite(spriteId);
}

void ExpeditionViews::BeginShowBackground() {
  if (background_) background_->BeginShow();
}

void ExpeditionViews::BeginHideBackground() {
  if (background_) background_->BeginHide();
}

void ExpeditionViews::ShowWarning(const std::string& text, float seconds) {
  if (TextWarning::main) TextWarning::main->Show(text, seconds);
}

// Falls back to the base class's fixed point while there is no party panel.
Vec2 ExpeditionViews::PartyTextPoint() const {
  return TeamContainer::main ? TeamContainer::main->PartyTextPoint() : BattleViews::PartyTextPoint();
}

void ExpeditionViews::FlyText(Vec2 screenPoint, const std::string& text, Color color, bool crt) {
  // Before :: only types and namespaces are looked up, so this names the FlyText class and not the
  // method around it.
  if (effects_) FlyText::Create(*effects_, screenPoint, text, color, crt);
}

void ExpeditionViews::FlyLoot(const std::string& rid, int num, Vec2 screenPoint) {
  if (effects_) LootItemSprite::Create(*effects_, rid, num, screenPoint);
}

void ExpeditionViews::ShowMonsterDetail(const std::shared_ptr<Monster>& monster) {
  if (DialogMonsterDetail::main) DialogMonsterDetail::main->Show(monster);
}

void ExpeditionViews::ShowInteractionDetail(const std::shared_ptr<Interaction>& interaction) {
  if (DialogInteractionDialog::main) DialogInteractionDialog::main->Show(interaction);
}

void ExpeditionViews::ShakeMonster(Object& block) {
  if (auto* animator = On<MonsterAnimator>(block)) animator->Shake();
}

void ExpeditionViews::ShowMonsterAttack(Object& block) {
  if (auto* animator = On<MonsterAnimator>(block)) animator->Attack();
}

void ExpeditionViews::CoverMonster(Object& block, const std::string& spriteId) {
  if (auto* animator = On<MonsterAnimator>(block)) animator->Cover(spriteId);
}

void ExpeditionViews::ShowSkillBanner(const std::string& skillId) {
  if (SkillCastAnimator::main) SkillCastAnimator::main->ShowAnimator(skillId);
}
