// Hiring a party of four for a stage: the fee, the candidates as they arrive, the party's slots, and the departure.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat/hero.h"
#include "economy/hiring.h"
#include "shell/dialog.h"
#include "shell/dialogs/dialog_confirm.h"
#include "shell/widgets/hero_image_ctrl.h"
#include "shell/widgets/hero_info_ctrl.h"

class ActiveSliderControler;
class Node;
class ButtonFace;
class Label;
class ScrollView;

class DialogFormTeam : public DialogOf<DialogFormTeam>,
                       public DialogConfirm::IDialogConfirmYesHandler,
                       public HeroInfoCtrl::IHeroInfoCtrlHandler {
 public:
  using TeamType = ::TeamType;

  class IDialogFormTeamHandler {
   public:
    virtual ~IDialogFormTeamHandler() = default;

    // A sweeping party has been hired; it waits in SceneTransfer::listHerosInTeam.
    virtual void OnFormSaodangTeam() = 0;
  };

  static constexpr int kPartySize = 4;

  void Show(int stageId, TeamType teamType, Handle<IDialogFormTeamHandler> cb = nullptr);

  // The buttons.
  void FormTeam();
  void StopCallMember();
  void Go();
  void AskHide();
  void Zhan();
  void He();
  void Pai();
  void AllCurse();

  // Refunds nothing, and returns nothing through the cards: what hides every dialog has replaced the game, or is about
  // to. The items lent in the game that goes on, if any, go back to its storage.
  void Hide() override;

  void SetUI() override;
  void Build() override;
  void Update() override;

  void OnYes(const std::string& callId) override;

  // From a card, by its place in the list.
  void OnClick(int index) override;
  void OnRefresh(int index) override;
  void OnChangeEquipment(const std::vector<std::string>& offered, const std::string& worn,
                         Handle<IDialogChangeEquipmentHandler> card) override;

  // From a portrait, by its slot.
  void OnPortraitClick(int index);

  enum class FormState { idle, recruiting, choosing };

  // What the panel holds, for whoever looks in.
  FormState state() const { return state_; }
  const HeroList& Candidates() const { return listHeros_; }
  const HeroList& Party() const { return listHeroInTeam_; }

 private:
  // The portraits answer here, since a card's click has the same form.
  class PortraitClicks : public Trackable, public HeroImageCtrl::IHeroImageCtrlHandler {
   public:
    explicit PortraitClicks(DialogFormTeam& panel) : panel_(panel) {}
    void OnClick(int index) override { panel_.OnPortraitClick(index); }

   private:
    DialogFormTeam& panel_;
  };

  // The per-frame step (dialog_form_team_frame.cpp).
  void ShowStage();
  void ShowFame();
  void ShowState();
  void ShowParty();
  void ShowCards();
  std::string StageTitle() const;
  std::string StageText() const;

  void TickCandidates();
  float NextWait() const;
  void CheckShowCurse();
  void ShowGuide();
  void Hide1();
  void DoGo();
  void Reroll();
  void ReturnLentItems(bool keepParty);
  void RemoveCards();
  void EndRecruiting();
  void ScrollBottom();
  void ScrollTop();

  int Fee() const;
  int PartySlotOf(const std::shared_ptr<Hero>& hero) const;
  HeroInfoCtrl* Card(int index) const;
  int CardCount() const;

  Node Header();
  Node Recruiting();
  Node PartyStrip();
  Node CardTools();

  Handle<IDialogFormTeamHandler> cb_;
  TeamType teamType_ = TeamType::kaihuang;
  int stageId_ = 0;
  HeroList listGen_;
  HeroList listHeros_;
  HeroList listHeroInTeam_;
  int selectIndex_ = 0;
  float tempTick_ = -1;
  FormState state_ = FormState::idle;
  int tempIndex_ = 0;
  bool decCost_ = false;
  int refreshTimes_ = 0;
  PortraitClicks portraitClicks_{*this};

  Handle<Label> goTextTeamName;
  Handle<Label> goTextStageDesc;
  Handle<Object> goPanelSliderFormTeam;
  Handle<Object> goPanelHint;
  Handle<ActiveSliderControler> goSliderFormTeam;
  Handle<ButtonFace> goButtonFormTeam;
  Handle<Label> goButtonFormTeamText;
  Handle<Object> goPanelSliderRenqi;
  Handle<ActiveSliderControler> goSliderRenqi;
  Handle<Label> goTextFame;
  Handle<Object> goTeamContainer;
  Handle<Object> goHeroContainer;
  Handle<ScrollView> goHeroScroll;
  Handle<Object> goCardTools;
  Handle<ButtonFace> goButtonGo;
  Handle<Label> goTips;
  Handle<Object> goButtonAllCurse;
  Handle<Object> goNoCandidates;
};
