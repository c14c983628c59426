/*
 * Fills and shows the casting line for a picked skill, and drops that pick when it closes. The
 * line starts hidden, and an empty sprite id leaves the picture out.
 */
#include "expedition/cast_skill_hint.h"

#include "engine/object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "expedition/battle_main.h"
#include "tables/lang_helper.h"
#include "tables/sprite_helper.h"

void CastSkillHint::Start() {
  main = this;
  SetActive(false);
}

void CastSkillHint::Show(bool hasTarget, const std::string& spriteId, const std::string& desc, int costMp) {
  SetActive(true);
  goText->SetText(LangHelper::GetString(hasTarget ? "wd_select_target_hint" : "wd_click_cast_hint"));
  goImage->SetActive(!spriteId.empty());
  if (!spriteId.empty()) goImage->Get<Image>()->sprite = SpriteHelper::GetSprite(spriteId);
  goTextDesc->SetText(desc);
  goCostMp->SetText(std::to_string(costMp) + " mp");
}

// Resets the controller's selection as well as hiding the line, so bSelectingTarget and
// skillHolding never outlast it.
void CastSkillHint::Close() {
  if (BattleMain::main) {
    BattleMain::main->bSelectingTarget = false;
    BattleMain::main->skillHolding = nullptr;
  }
  SetActive(false);
}
