// What the team panel shows in each frame.
#include <fmt/core.h>

#include "economy/game_data.h"
#include "economy/storage.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "shell/theme/buttons.h"
#include "shell/widgets/active_slider_controler.h"
#include "tables/ids.h"
#include "tables/lang_helper.h"
#include "tables/stage_helper.h"
#include "tables/util.h"
#include "town/team/dialog_form_team.h"

namespace {

// The word of each TeamType in the title.
constexpr const char* kModeWords[] = {"fight1", "farm", "quick"};

}  // namespace

// Idle shows the price button and the tips; recruiting shows the bar, the hint, the tips and the
// cards; choosing shows the party, the cards and the go button.
void DialogFormTeam::ShowState() {
  const bool idle = state_ == FormState::idle;
  const bool recruiting = state_ == FormState::recruiting;
  const bool choosing = state_ == FormState::choosing;
  goPanelSliderFormTeam->SetActive(recruiting);
  goPanelHint->SetActive(recruiting);
  goButtonFormTeam->GetObject().SetActive(idle);
  if (idle) {
    // Read again in each frame, so the price and the button's colour follow the player's money.
    const int fee = Fee();
    goButtonFormTeamText->SetText(Util::FormatNumber(fee));
    goButtonFormTeam->SetEnabled(GameData::main->money >= fee);
    // Grey when the fee is short, yet it answers a tap by saying so.
    goButtonFormTeam->GetObject().Get<Button>()->interactable = true;
  }
  goTeamContainer->SetActive(choosing);
  goHeroContainer->Parent()->SetActive(!idle);
  // While choosing, either the tools or the note about no candidates is shown, never both.
  goCardTools->SetActive(choosing && !listHeros_.empty());
  goNoCandidates->SetActive(choosing && listHeros_.empty());
  goTips->SetActive(!choosing);
  goButtonGo->GetObject().SetActive(choosing);
  // The same condition under which Go acts: no slot of the party may be null.
  goButtonGo->SetEnabled(std::ranges::none_of(listHeroInTeam_, [](const auto& hero) { return !hero; }));
}

void DialogFormTeam::ShowFame() {
  goPanelSliderRenqi->SetActive(teamType_ == TeamType::kaihuang);
  const float fame = GameData::main->fame;
  const float most = GameHelper::GetFameMax();
  // The limit is passed anew each time, so the bar follows a change of it. The text takes a
  // fraction: 30 of 120 gives 0.25.
  goSliderRenqi->InitValue(fame, 0, most);
  goTextFame->SetText(LangHelper::GetString("fame") + "(" + Util::FormatPercent(fame / most) + ")");
}

void DialogFormTeam::ShowParty() {
  for (int i = 0; i < kPartySize && i < goTeamContainer->ChildCount(); ++i) {
    auto* portrait = goTeamContainer->Child(i).Get<HeroImageCtrl>();
    // Not the panel itself, whose OnClick takes the index of a card, not of a slot.
    portrait->cb = &portraitClicks_;
    portrait->hero = listHeroInTeam_[i];
    portrait->bHighlight = i == selectIndex_;
  }
}

void DialogFormTeam::ShowStage() {
  goTextTeamName->SetText(StageTitle());
  goTextStageDesc->SetText(StageText());
}

// The endless stage returns before any lookup. For other stages a missing record leaves the name
// blank, and the mode word is picked by the enum's value, so kModeWords must keep the order of
// TeamType.
std::string DialogFormTeam::StageTitle() const {
  if (stageId_ == StageId::kEndless) return LangHelper::GetString("wd_vorlax_hub_battle");
  const auto stage = StageHelper::GetStageData(stageId_);
  return fmt::format("\"{}\"{}{}", stage ? stage->name() : "",
                     LangHelper::GetString(kModeWords[static_cast<int>(teamType_)]), LangHelper::GetString("team"));
}

std::string DialogFormTeam::StageText() const {
  if (stageId_ == StageId::kEndless) {
    std::string text = LangHelper::GetString("wd_infinite_battle");
    // -1 means no record yet. The count starts from zero, so a stored 4 is shown as 5.
    if (const int best = GameData::main->stageInfinite; best != -1) {
      text +=
          "\n" + LangHelper::GetString("wd_history_max") + std::to_string(best + 1) + LangHelper::GetString("wd_ceng");
    }
    return text;
  }
  const auto stage = StageHelper::GetStageData(stageId_);
  if (!stage) return "";
  // One floor more than the list of sub-stages: nine entries give 10.
  return stage->desc() + "\n" + LangHelper::GetString("wd_floor_total") + std::to_string(stage->subStages.size() + 1) +
         LangHelper::GetString("wd_ceng");
}

// Matches the cards to listHeros_ by index. Missing cards are added; if there are too many, all go
// and are built anew.
void DialogFormTeam::ShowCards() {
  const int candidates = static_cast<int>(listHeros_.size());
  if (CardCount() > candidates) RemoveCards();
  while (CardCount() < candidates) goHeroContainer->Instantiate<HeroInfoCtrl>();
  for (int i = 0; i < candidates; ++i) {
    HeroInfoCtrl& card = *Card(i);
    // The hero is set only when the pointer differs, as after Reroll, and not in each frame.
    if (card.hero != listHeros_[i]) card.SetHero(listHeros_[i]);
    card.cb = this;
    // Derived afresh from the party; Pai, AllCurse and DoGo read it from the card.
    card.bSelected = PartySlotOf(listHeros_[i]) >= 0;
  }
}
