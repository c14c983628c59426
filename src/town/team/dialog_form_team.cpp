/*
 * Runs the hiring of a party from payment to departure. Show resets everything to idle, FormTeam
 * takes the fee and starts recruiting, and Update lets candidates arrive until the bar is full or
 * StopCallMember ends it; then clicks on cards and portraits fill the slots until Go. Clicks
 * mostly change listHeros_, listHeroInTeam_ and selectIndex_, which Update copies to the widgets
 * in each frame. Questions go to DialogConfirm and come back through OnYes. Cards keep track of
 * changed equipment, so that has to be settled before the cards are destroyed.
 */
#include "town/team/dialog_form_team.h"

#include <algorithm>

#include "combat/recruiting.h"
#include "combat/scene_transfer.h"
#include "economy/chance.h"
#include "economy/game_data.h"
#include "economy/lending.h"
#include "economy/stage_rules.h"
#include "economy/storage.h"
#include "engine/frame_time.h"
#include "engine/scene.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "shell/dialogs/dialog_alert.h"
#include "shell/dialogs/dialog_guide.h"
#include "shell/widgets/active_slider_controler.h"
#include "tables/equipment_helper.h"
#include "tables/ids.h"
#include "tables/lang_helper.h"
#include "tables/scene_names.h"
#include "tables/sound_helper.h"
#include "tables/util.h"
#include "town/stages/dialog_select_stage.h"
#include "town/team/dialog_change_equipment.h"

namespace {

// These travel with a question to DialogConfirm and come back in OnYes, which tells the answers
// apart by them.
constexpr char kCallHide[] = "callHide";
constexpr char kCallRefresh[] = "refresh";
constexpr char kCallGo[] = "confirm_go";
constexpr char kGuideFlag[] = "guide_formteam";

// The stages up to this one want a party of exactly one tank and one healer.
constexpr int kLastNewcomerStage = 2;
// The price in fame of setting out: 25 below stage 30, 50 from there on. DoGo never takes more
// than the player has.
constexpr int kFameCostNear = 25;
constexpr int kFameCostFar = 50;
constexpr int kFarStage = 30;

// Candidates come quicker from these stages on, and quicker still for the special stages.
constexpr int kQuickCandidatesFrom = kFarStage;
constexpr int kSpecialStagesFrom = 10000;

void ShowStageList(bool shown) {
  if (DialogSelectStage::main) DialogSelectStage::main->SetActive(shown);
}

}  // namespace

// The fields are reset before the dialog opens, because SetUI and the per-frame step read them.
void DialogFormTeam::Show(int stageId, TeamType teamType, Handle<IDialogFormTeamHandler> cb) {
  refreshTimes_ = 0;
  cb_ = cb;
  teamType_ = teamType;
  stageId_ = stageId;
  state_ = FormState::idle;
  selectIndex_ = 0;
  decCost_ = false;
  listGen_.clear();
  listHeros_.clear();
  // From here on the party has exactly four entries, null for a free slot, so selectIndex_ can
  // index it without a size check.
  listHeroInTeam_.assign(kPartySize, nullptr);
  RemoveCards();
  Dialog::Show(false);
  if (GameData::GetFlag(kGuideFlag) != 1) {
    GameData::SetFlag(kGuideFlag, 1);
    ShowGuide();
  }
  ShowStageList(false);
  // Stays hidden until recruiting ends and CheckShowCurse decides.
  goButtonAllCurse->SetActive(false);
}

void DialogFormTeam::SetUI() {
  Dialog::SetUI();
  // Two different tips, if the list has two; a few draws are plenty for that.
  constexpr int kMostDraws = 20;
  std::string first = GameHelper::GetTips();
  std::string second = GameHelper::GetTips();
  for (int draw = 0; draw < kMostDraws && second == first; ++draw) second = GameHelper::GetTips();
  // Replaced only after the draws, so the endless stage shows this text together with the second
  // tip drawn.
  if (stageId_ == StageId::kEndless) first = LangHelper::GetString("wd_back_scroll_adv_formteam");
  goTips->SetText(second == first ? "*" + first + "*" : "*" + first + "*\n*" + second + "*");
}

// The price on the button and the amount charged both come from here, so they agree.
int DialogFormTeam::Fee() const { return GameHelper::GetFormTeamCost(stageId_, teamType_); }

// Only an idle panel can pay, so a second tap cannot charge again. The half owed on leaving is
// rounded down: a fee of 101 leaves 50.
void DialogFormTeam::FormTeam() {
  if (state_ != FormState::idle) return;
  const int fee = Fee();
  if (GameData::main->money < fee) {
    DialogAlert::main->Show(LangHelper::GetString("wd_not_enough_money"));
    return;
  }
  GameHelper::ChangeMoney(-fee);
  // Leaving these gives back half; until then a save writes that half as given back.
  if (stageId_ >= StageId::kEndless) GameHelper::OweOnLeaving(fee / 2);
  state_ = FormState::recruiting;
  decCost_ = true;
  const bool quick = teamType_ != TeamType::kaihuang;
  // The bar is the clock of recruiting: Update adds the frame time until it reaches 10 or 20.
  goSliderFormTeam->InitValue(0, 0, quick ? 10 : 20);
  listGen_ = GameHelper::GenHeros(stageId_, teamType_);
  // The first wait is halved for quick teams only; the stage factors in NextWait count from the
  // second candidate on.
  tempTick_ = Random::Float(GameHelper::GetFormTeamTimeSpanMin(), GameHelper::GetFormTeamTimeSpanMax());
  if (quick) tempTick_ /= 2;
  SoundHelper::PlayAudio(Sound::kClick);
  // Saved after both the charge and the debt are booked, so the save holds the two together.
  GameData::Save();
}

// The state moves first and is drawn afterwards, so a candidate who arrives in this frame also
// gets a card in it.
void DialogFormTeam::Update() {
  Dialog::Update();
  if (state_ == FormState::recruiting) {
    goSliderFormTeam->SetValue(goSliderFormTeam->Value() + Time::Delta());
    if (goSliderFormTeam->Value() >= goSliderFormTeam->max) {
      EndRecruiting();
      SoundHelper::PlayAudio(Sound::kDing2);
    }
    // Still runs in the frame in which the bar fills, so a candidate due just then is not lost.
    TickCandidates();
  }
  ShowState();
  ShowFame();
  ShowParty();
  ShowStage();
  ShowCards();
}

// The factors multiply. A draw of 3 at stage 10000 for a team other than kaihuang gives 3 * 0.66 *
// 0.5 * 0.5, about 0.5.
float DialogFormTeam::NextWait() const {
  float wait = Random::Float(GameHelper::GetFormTeamTimeSpanMin(), GameHelper::GetFormTeamTimeSpanMax());
  if (stageId_ >= kQuickCandidatesFrom) wait *= 0.66f;
  if (stageId_ >= kSpecialStagesFrom) wait *= 0.5f;
  if (teamType_ != TeamType::kaihuang) wait *= 0.5f;
  return wait;
}

// Adds at most one candidate per frame; time overrun is dropped, since a fresh wait is drawn.
void DialogFormTeam::TickCandidates() {
  tempTick_ -= Time::Delta();
  if (tempTick_ >= 0) return;
  tempTick_ = NextWait();
  // The eight drawn at payment arrive from the last: the four of any role first.
  const auto shown = listHeros_.size();
  // With eight in listGen_, the first card is listGen_[7] and the eighth listGen_[0]; from the
  // ninth on a hero is made on the spot. Reroll replaces in place, so the size of the list still
  // counts the arrivals.
  listHeros_.push_back(shown < listGen_.size() ? listGen_[listGen_.size() - 1 - shown]
                                               : GameHelper::GenRandomHero(stageId_, teamType_, ""));
  SoundHelper::PlayAudio(Sound::kDing);
  ScrollBottom();
}

// Both ways out of recruiting, the full bar and the stop button, pass through here.
void DialogFormTeam::EndRecruiting() {
  state_ = FormState::choosing;
  CheckShowCurse();
}

void DialogFormTeam::StopCallMember() {
  if (state_ == FormState::recruiting) EndRecruiting();
  SoundHelper::PlayAudio(Sound::kClick);
}

// Returns the slot, or -1 for a hero outside the party. Pointers are compared, not values, and a
// null argument would match the first free slot, so callers pass a real hero.
int DialogFormTeam::PartySlotOf(const std::shared_ptr<Hero>& hero) const {
  const auto found = std::ranges::find(listHeroInTeam_, hero);
  return found == listHeroInTeam_.end() ? -1 : static_cast<int>(found - listHeroInTeam_.begin());
}

// Take the party A, B, free, free with slot 0 selected. A click on A frees slot 0; a click on B
// swaps the two; a click on a new C puts C in place of A and moves the selection to slot 2.
void DialogFormTeam::OnClick(int index) {
  if (state_ != FormState::choosing || index < 0 || index >= std::ssize(listHeros_)) return;
  const std::shared_ptr<Hero> hero = listHeros_[index];
  const int slot = PartySlotOf(hero);
  // selectIndex_ stays within 0 to 3, so the -1 of a hero outside the party never matches here.
  if (slot == selectIndex_) {
    listHeroInTeam_[slot] = nullptr;
  } else if (slot >= 0) {
    // If the selected slot is free, this is a plain move: the hero's old slot receives the null.
    listHeroInTeam_[slot] = listHeroInTeam_[selectIndex_];
    listHeroInTeam_[selectIndex_] = hero;
  } else {
    listHeroInTeam_[selectIndex_] = hero;
    // Looks for the next free slot, wrapping round at the end. Step 0 is the slot just filled and
    // never matches; in a full party the selection stays put.
    for (int step = 0; step < kPartySize; ++step) {
      const int next = (selectIndex_ + step) % kPartySize;
      if (!listHeroInTeam_[next]) {
        selectIndex_ = next;
        break;
      }
    }
  }
}

// The first tap selects a slot, and a tap on the slot already selected frees it.
void DialogFormTeam::OnPortraitClick(int index) {
  if (index < 0 || index >= kPartySize) return;
  if (index == selectIndex_) {
    listHeroInTeam_[index] = nullptr;
  } else {
    selectIndex_ = index;
  }
  SoundHelper::PlayAudio(Sound::kClick);
}

// The card's index waits in tempIndex_ until the answer comes; Reroll then works out the price
// again from the same stage and count.
void DialogFormTeam::OnRefresh(int index) {
  tempIndex_ = index;
  DialogConfirm::main->Show(LangHelper::GetString("wd_change_hero") +
                                std::to_string(GameHelper::GetFormTeamRefreshCost(stageId_, refreshTimes_)) +
                                LangHelper::GetString("gold"),
                            this, kCallRefresh);
}

void DialogFormTeam::OnChangeEquipment(const std::vector<std::string>& offered, const std::string& worn,
                                       Handle<IDialogChangeEquipmentHandler> card) {
  DialogChangeEquipment::main->Show(offered, worn, card);
}

// Only a yes gets here, and the id says to which question.
void DialogFormTeam::OnYes(const std::string& callId) {
  if (callId == kCallHide) {
    // Must come before Hide1, which destroys the cards that the items are returned through.
    ReturnLentItems(false);
    Hide1();
    const std::int64_t refund = GameHelper::PayOnLeaving();
    // decCost_ is true only once FormTeam has charged, so leaving before payment announces no
    // refund.
    if (stageId_ >= StageId::kEndless && decCost_) {
      DialogAlert::main->Show(LangHelper::GetString("wd_receive") + Util::FormatNumber(refund) +
                              LangHelper::GetString("wd_cost_zhaomu"));
      GameData::Save();
    }
  } else if (callId == kCallRefresh) {
    Reroll();
  } else if (callId == kCallGo) {
    DoGo();
  }
}

void DialogFormTeam::Reroll() {
  const int cost = GameHelper::GetFormTeamRefreshCost(stageId_, refreshTimes_);
  if (GameData::main->money < cost) {
    DialogAlert::main->Show(LangHelper::GetString("wd_not_enough_money"));
    return;
  }
  // Checked before any money moves, so a stale index costs nothing.
  if (tempIndex_ < 0 || tempIndex_ >= std::ssize(listHeros_)) return;
  GameHelper::ChangeMoney(-cost);
  ++refreshTimes_;
  // The old hero has to be cleared away before the list is overwritten: the card gives back its
  // changed items, and the party slot is found by the old pointer. ShowCards then notices the new
  // pointer and sets the card.
  if (HeroInfoCtrl* card = Card(tempIndex_)) card->RemoveChangedEquipments();
  if (const int slot = PartySlotOf(listHeros_[tempIndex_]); slot >= 0) listHeroInTeam_[slot] = nullptr;
  listHeros_[tempIndex_] = GameHelper::GenRandomHero(stageId_, teamType_, "");
}

// The button needs stageDone to have reached kLastMain and at least one unlocked cursed piece.
void DialogFormTeam::CheckShowCurse() {
  goButtonAllCurse->SetActive(GameData::main->stageDone > StageId::kLastMain - 1 && !GameData::dictCurseEquip.empty());
}

// Fits the best cursed pieces to the heroes in the party; other candidates are left alone.
void DialogFormTeam::AllCurse() {
  // The best unlocked piece of each type: the one with the most words, the earliest of equals.
  std::vector<RecordPtr<EquipmentHelper::EquipmentData>> best;
  for (const std::string& id : EquipmentHelper::listCursedEquip) {
    if (!GameData::dictCurseEquip.contains(id)) continue;
    const auto record = EquipmentHelper::GetEquipmentData(id);
    if (!record) continue;
    const auto same =
        std::ranges::find_if(best, [&](const auto& kept) { return kept->equipmentType == record->equipmentType; });
    if (same == best.end()) {
      best.push_back(record);
    } else if (record->listAdditionWords.size() > (*same)->listAdditionWords.size()) {
      *same = record;
    }
  }
  for (int i = 0; i < CardCount(); ++i) {
    HeroInfoCtrl* card = Card(i);
    if (!card->bSelected || !card->hero) continue;
    const auto major = card->hero->GetMajorData();
    if (!major) continue;
    for (int slot = 0; slot < std::ssize(card->hero->listEquipments); ++slot) {
      // A hero may carry more entries than the major has slots; those beyond have no type to
      // match.
      if (slot >= std::ssize(major->listEquipmentSlots)) break;
      const auto kept = std::ranges::find_if(
          best, [&](const auto& record) { return record->equipmentType == major->listEquipmentSlots[slot]; });
      // A slot whose type has no unlocked piece keeps what it has, and two slots of one type get
      // the same piece.
      if (kept != best.end()) card->SetEquip((*kept)->id, slot);
    }
  }
}

void DialogFormTeam::Zhan() {
  for (int i = 0; i < CardCount(); ++i) Card(i)->hideDetail = false;
}

void DialogFormTeam::He() {
  for (int i = 0; i < CardCount(); ++i) Card(i)->hideDetail = true;
}

// Moves the party's cards to the top. Each selected one goes to the very front, so they end in
// reverse: a, B, c, D with B and D selected becomes D, B, a, c.
void DialogFormTeam::Pai() {
  for (int i = 0; i < CardCount() && i < std::ssize(listHeros_); ++i) {
    HeroInfoCtrl* card = Card(i);
    if (!card->bSelected) continue;
    card->GetObject().SetAsFirstSibling();
    // The list must turn exactly as the cards do, since ShowCards pairs them by index. Only places
    // up to i shift, so the loop neither skips nor repeats a card.
    std::rotate(listHeros_.begin(), listHeros_.begin() + i, listHeros_.begin() + i + 1);
  }
  ScrollTop();
}

void DialogFormTeam::ScrollBottom() { goHeroScroll->SetNormalizedPosition(0); }

void DialogFormTeam::ScrollTop() { goHeroScroll->ScrollToTop(); }

void DialogFormTeam::ShowGuide() {
  DialogGuide::main->Show({"guide/guide1_1", "guide/guide1_3", "guide/guide_shuxing", "guide/guide1_2",
                           "guide/guide1_4", "guide/guide1_5", "guide/guide1_6"});
}

void DialogFormTeam::Go() {
  // Also guards the code below, which reads through each hero without a null test.
  if (std::ranges::any_of(listHeroInTeam_, [](const auto& hero) { return !hero; })) return;
  const bool emptySlot = std::ranges::any_of(listHeroInTeam_, [](const auto& hero) {
    return std::ranges::find(hero->listEquipments, std::string()) != hero->listEquipments.end();
  });
  // In these stages a wrong mix of roles is refused outright, while a bare slot only leads to a
  // question. A hero without major data counts as neither role.
  if (stageId_ <= kLastNewcomerStage) {
    const auto count = [this](MajorHelper::MajorType type) {
      return std::ranges::count_if(listHeroInTeam_, [type](const auto& hero) {
        const auto major = hero->GetMajorData();
        return major && major->majorType == type;
      });
    };
    if (count(MajorHelper::MajorType::tank) != 1 || count(MajorHelper::MajorType::healer) != 1) {
      DialogAlert::main->Show(LangHelper::GetString("wd_advise_freshman_team"));
      return;
    }
  }
  if (emptySlot) {
    DialogConfirm::main->Show(LangHelper::GetString("wd_full_equip_warning"), this, kCallGo);
  } else {
    DoGo();
  }
}

void DialogFormTeam::DoGo() {
  // Comes first, while the cards still exist: candidates left behind return their items, the party
  // keeps its own.
  ReturnLentItems(true);
  SceneTransfer::listHerosInTeam = listHeroInTeam_;
  SceneTransfer::stageId = stageId_;
  // With 10 fame at stage 5 the cost is min(25, 10) = 10, so fame does not drop below zero here. A
  // saodang team pays none.
  const float fameCost =
      std::min(static_cast<float>(stageId_ < kFarStage ? kFameCostNear : kFameCostFar), GameData::main->fame);
  if (teamType_ == TeamType::saodang) {
    // The handler takes the party, with what it holds.
    GameHelper::ForgetLent();
    Hide1();
    // Called after the panel has closed, with the party already in SceneTransfer.
    if (cb_) cb_->OnFormSaodangTeam();
  } else {
    GameHelper::ChangeFame(-fameCost);
    SceneTransfer::fameChange = fameCost;
    // A suspended expedition gives way to the new one. Till the new one is first stored, with the party, its items and
    // its fame, a save writes the game as it was before.
    GameHelper::SetOut(fameCost);
    GameData::main->battleData = Json::Document();
    GameData::main->inbattle = false;
    Scene::Load(SceneName::kExpedition);
  }
  SoundHelper::PlayAudio(Sound::kClick);
  GameData::Save();
}

// With keepParty only the cards outside the party give back their changes; without it, all do. It
// relies on bSelected as ShowCards last set it.
void DialogFormTeam::ReturnLentItems(bool keepParty) {
  for (int i = 0; i < CardCount(); ++i) {
    if (!keepParty || !Card(i)->bSelected) Card(i)->RemoveChangedEquipments();
  }
}

void DialogFormTeam::AskHide() {
  DialogConfirm::main->Show(LangHelper::GetString("wd_leave_form_warning"), this, kCallHide);
}

// Closes the panel and brings the stage list back. It calls the base Hide, not the override below,
// so lent items are not returned here; callers settle them first.
void DialogFormTeam::Hide1() {
  ShowStageList(true);
  RemoveCards();
  Dialog::Hide();
}

void DialogFormTeam::Hide() {
  Dialog::Hide();
  // A game that replaced this one has forgotten what was lent; one that goes on takes it back.
  GameHelper::ReturnAllLent();
  RemoveCards();
}

void DialogFormTeam::RemoveCards() { goHeroContainer->DestroyChildren(); }

int DialogFormTeam::CardCount() const { return goHeroContainer->ChildCount(); }

// Gives null for an index out of range; loops bounded by CardCount need no test.
HeroInfoCtrl* DialogFormTeam::Card(int index) const {
  return index >= 0 && index < CardCount() ? goHeroContainer->Child(index).Get<HeroInfoCtrl>() : nullptr;
}
