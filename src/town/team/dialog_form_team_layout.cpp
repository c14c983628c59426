/*
 * Builds the widget tree of the team panel. Build stacks the parts made by Header, Recruiting,
 * PartyStrip and CardTools, and LINK ties their nodes to the handles that the per-frame step uses.
 * The tree holds the widgets of every state at once, and ShowState switches them on and off, so a
 * new widget that belongs to one state needs a line there too.
 */
#include "shell/theme/theme.h"
#include "shell/widgets/active_slider_controler.h"
#include "town/team/dialog_form_team.h"

namespace {

constexpr float kBarHeight = 20;

// The colour is captured by value, so the setter does not depend on the parameter outliving this
// call.
Node Bar(Color color) {
  return Make<ActiveSliderControler>()
      .Height(kBarHeight)
      .Grow()
      .Set<ActiveSliderControler>([color](ActiveSliderControler& bar) { bar.SetColor(color); });
}

}  // namespace

// The fame row is linked as a whole, so it can be hidden without the stage text. The price is a
// separate figure inside the button.
Node DialogFormTeam::Header() {
  Node fame = Row({Caption().OneLine().LINK(goTextFame), Bar(Palette::kGold).LINK(goSliderRenqi)});
  Node fee = Row({Figure("team_hire").Tint(Palette::kInk), Icon("ui/money"), Figure().LINK(goButtonFormTeamText)});
  return Column({
      Caption().LINK(goTextStageDesc),
      fame.LINK(goPanelSliderRenqi),
      ButtonWith(ButtonKind::main, fee.Gap(Metrics::kSmallGap).Along(Align::centre))
          .OnClick("FormTeam", [this] { FormTeam(); })
          .LINK(goButtonFormTeam),
  });
}

Node DialogFormTeam::Recruiting() {
  return Column({
                    Body("team_recruiting_hint").LINK(goPanelHint),
                    Row({Bar(Palette::kBlue).LINK(goSliderFormTeam),
                         Compact(QuietButton("team_stop")).OnClick("StopCallMember", [this] { StopCallMember(); })}),
                })
      .Gap(Metrics::kSmallGap)
      .LINK(goPanelSliderFormTeam);
}

Node DialogFormTeam::PartyStrip() {
  // One portrait for each of the kPartySize slots, in slot order; ShowParty fills them by index.
  return Row({
                 Make<HeroImageCtrl>(),
                 Make<HeroImageCtrl>(),
                 Make<HeroImageCtrl>(),
                 Make<HeroImageCtrl>(),
             })
      .Along(Align::centre)
      .LINK(goTeamContainer);
}

// The curse button has its own handle besides the row's, since it can be hidden while the other
// tools show.
Node DialogFormTeam::CardTools() {
  const auto tool = [](std::string_view key) { return Compact(QuietButton(key)).Grow(); };
  return Row({
                 tool("team_expand").OnClick("Zhan", [this] { Zhan(); }),
                 tool("team_collapse").OnClick("He", [this] { He(); }),
                 tool("team_party_first").OnClick("Pai", [this] { Pai(); }),
                 tool("team_curse_items").OnClick("AllCurse", [this] { AllCurse(); }).LINK(goButtonAllCurse),
             })
      .Gap(Metrics::kSmallGap)
      .LINK(goCardTools);
}

// The column of cards starts empty; ShowCards fills it.
void DialogFormTeam::Build() {
  Window(*this, Title().LINK(goTextTeamName), CloseButton().OnClick("AskHide", [this] { AskHide(); }),
         Column({
             Header(),
             Recruiting(),
             PartyStrip(),
             CardTools(),
             EmptyNote("team_no_candidates").LINK(goNoCandidates),
             Scroll(Column().Gap(Metrics::kGap).LINK(goHeroContainer)).LINK(goHeroScroll),
             Caption().LINK(goTips),
             MainButton("team_go").OnClick("Go", [this] { Go(); }).LINK(goButtonGo),
         }));
  // Joins two handles, so it has to follow the tree that links them.
  goButtonFormTeam->label = goButtonFormTeamText;
}
