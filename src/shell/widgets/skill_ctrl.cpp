/*
 * Shows one skill as a line whose facts vanish when they have no text. Update compares the id and
 * the language with those it last handled and calls Updatex only when one of them differs. Updatex
 * looks the record up and writes through the handles that Build links, so Build has to come first.
 */
#include "shell/widgets/skill_ctrl.h"

#include "options/game_option.h"
#include "shell/theme/theme.h"
#include "tables/id_words.h"
#include "tables/lang_helper.h"
#include "tables/skill_helper.h"
#include "tables/sprite_helper.h"

namespace {

// A target without a word gives an empty text, which makes ShowOrHide hide the label; the empty
// key is never looked up.
std::string TargetText(SkillHelper::SkillTarget target) {
  const std::string_view key = IdWords::TargetKey(target);
  return key.empty() ? "" : LangHelper::GetString(key);
}

// An empty label would still take its gap.
void ShowOrHide(Label& label, std::string_view text) {
  label.SetText(text);
  label.SetActive(!text.empty());
}

}  // namespace

void SkillCtrl::Build() {
  Node facts = Flow({
      Small().Tint(Palette::kDim).LINK(goTextTarget),
      Small().Tint(Palette::kDim).LINK(goTextCooldown),
      Small().Tint(Palette::kDim).LINK(goTextCastTimes),
  });
  Node texts = Column({
      Row({Figure().Grow().LINK(goTextName), Figure().Tint(Palette::kBlue).LINK(goTextCostMp)}),
      std::move(facts),
      Body().LINK(goTextDesc),
  });
  Compose(*this, Well(Row({Framed(Picture().LINK(goImage), 64), texts.Gap(0).Grow()})));
}

void SkillCtrl::Update() {
  // A line that its owner keeps outlives a change of language.
  const std::string& lang = GameOption::Current().lang;
  if (skillId == preSkillId_ && lang == preLang_) return;
  Updatex();
  // Stored even when Updatex found no record, so an unknown id is not looked up again on every
  // update. If its record appears later, only a direct call to Updatex shows it.
  preSkillId_ = skillId;
  preLang_ = lang;
}

void SkillCtrl::Updatex() {
  const auto skill = skillId.empty() ? nullptr : SkillHelper::GetSkillData(skillId);
  if (!skill) return;
  goImage->sprite = SpriteHelper::GetSprite(skill->spriteId);
  goTextName->SetText(skill->name());
  ShowOrHide(*goTextTarget, TargetText(skill->skillTarget));
  // Zero means that there is nothing to tell: the empty text hides the label, and the same goes
  // for the uses below.
  ShowOrHide(*goTextCooldown,
             skill->coolDown > 0 ? LangHelper::GetString("ui_cd") + std::to_string(skill->coolDown) : "");
  ShowOrHide(*goTextCastTimes,
             skill->castTimes > 0 ? std::to_string(skill->castTimes) + LangHelper::GetString("ui_times") : "");
  goTextCostMp->SetText(std::to_string(skill->costMp) + "mp");
  goTextDesc->SetText(skill->desc());
}
