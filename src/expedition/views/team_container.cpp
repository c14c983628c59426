#include "expedition/views/team_container.h"

#include <algorithm>

#include "combat/stage.h"
#include "combat/team.h"
#include "engine/ui/label.h"
#include "expedition/views/buff_container.h"
#include "expedition/views/dialog_hero_detail.h"
#include "expedition/views/dialog_team_detail.h"
#include "shell/widgets/active_slider_controler.h"
#include "tables/lang_helper.h"
#include "tables/util.h"

namespace {

// Later rows replace the text of earlier ones.
struct Warning {
  bool (*applies)(const Team& team);
  const char* key;
};

constexpr float kIdleAlpha = 0.4f;  // Of the party button while it has nothing to show.

constexpr Warning kWarnings[] = {
    {[](const Team& team) { return static_cast<float>(team.hp) / static_cast<float>(team.GetHpMax()) < 0.2f; },
     "wd_hp_low"},
    {[](const Team& team) { return team.food / Team::GetFoodMax() < 0.1f; }, "wd_food_low"},
    {[](const Team& team) { return team.san / Team::GetSanMax() < 0.2f; }, "wd_san_low"},
};

std::string Caption(std::string_view key, float share) {
  return LangHelper::GetString(key) + "(" + Util::FormatPercent(share) + ")";
}

void ShowBar(ActiveSliderControler& bar, double value, double max) {
  bar.min = 0;
  bar.max = max;
  bar.SetValue(value);
}

// The floor's words or the party's buffs, which the party button shows.
bool HasPartyWords() {
  const bool hasWords = Stage::currentStage && !Stage::currentStage->listPlayerStageWords.empty();
  const bool hasBuffs = Team::main && !Team::main->listBuffs.empty();
  return hasWords || hasBuffs;
}

}  // namespace

void TeamContainer::OnClick(std::shared_ptr<Hero> hero) {
  if (DialogHeroDetail::main) DialogHeroDetail::main->Show(std::move(hero));
}

void TeamContainer::ShowTeamBuff() {
  if (HasPartyWords() && DialogTeamDetail::main) DialogTeamDetail::main->Show(true);
}

Vec2 TeamContainer::PartyTextPoint() const { return goSliderHp->GetObject().ScreenPosition() + Vec2{0, 40}; }

float TeamContainer::Top() const { return goPanel->ScreenRect().Top(); }

void TeamContainer::Start() {
  main = this;
  Update();
}

void TeamContainer::Update() {
  if (!Team::main) return;
  const Team& team = *Team::main;

  const char* warning = nullptr;
  for (const Warning& row : kWarnings) {
    if (row.applies(team)) warning = row.key;
  }
  goImageWarning->SetActive(warning != nullptr);
  if (warning) goTextWarning->SetText(LangHelper::GetString(warning));

  goTextDefp->SetText(std::to_string(team.GetDefp()));
  goTextDefm->SetText(std::to_string(team.GetDefm()));
  // The killing blow can take the party below zero for the moment before the expedition ends; it reads as none left.
  const int hp = std::max(0, team.hp);
  goTextHp->SetText(std::to_string(hp));

  const int hpMax = team.GetHpMax();
  ShowBar(*goSliderHp, hp, hpMax);
  ShowBar(*goSliderFood, team.food, Team::GetFoodMax());
  ShowBar(*goSliderSan, team.san, Team::GetSanMax());
  ShowBar(*goSliderLight, team.light, Team::GetLightMax());
  goTextSlideHp->SetText(Caption("hp", hpMax > 0 ? static_cast<float>(hp) / static_cast<float>(hpMax) : 0));
  goTextSlideFood->SetText(Caption("food", team.food / Team::GetFoodMax()));
  goTextSlideSan->SetText(Caption("san", team.san / Team::GetSanMax()));
  goTextSlideLight->SetText(Caption("bright", team.light / Team::GetLightMax()));

  for (int i = 0; i < goHeroContainer->ChildCount(); ++i) {
    HeroSpanCtrl& span = *goHeroContainer->Child(i).Get<HeroSpanCtrl>();
    span.hero = i < std::ssize(team.listHeros) ? team.listHeros[i] : nullptr;
    span.cb = this;
  }
  goTeamBuffContainer->bo = &team;
  // With nothing to show the button is greyed, as a button that cannot act.
  goPartyWords->tint = HasPartyWords() ? Colors::kWhite : Colors::kWhite.WithAlpha(kIdleAlpha);
}
