// Hiring a party in the team panel, dressing it from storage, and playing the stage cell by cell.

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>

#include "autoplay/player.h"
#include "autoplay/supplies.h"
#include "combat/interaction.h"
#include "combat/stage.h"
#include "combat/team.h"
#include "economy/game_data.h"
#include "economy/storage.h"
#include "engine/scene.h"
#include "expedition/battle_main.h"
#include "playtest/probe.h"
#include "playtest/screen.h"
#include "shell/control_manager.h"
#include "shell/widgets/hero_info_ctrl.h"
#include "tables/equipment_helper.h"
#include "tables/ids.h"
#include "tables/lang_helper.h"
#include "tables/scene_names.h"
#include "tables/skill_helper.h"
#include "tables/util.h"
#include "town/equipment/dialog_select_equipment_detail_item.h"
#include "town/game_main.h"
#include "town/stages/stage_button.h"
#include "town/team/dialog_change_equipment.h"
#include "town/team/dialog_form_team.h"
#include "town/town_ids.h"

namespace Autoplay {
namespace {

using MajorType = MajorHelper::MajorType;

constexpr int kOutgrownAfterLevels = 15;  // As the slot's picker offers them.
// Bounds the loop in PlayExpedition, so a party that neither wins nor falls still ends its run
// with a reason.
constexpr int kMostTurns = 1500;

// Looks the cards up on the screen again at each call. The pointers belong to the screen's
// objects, so callers use them at once or while the panel stays open.
std::vector<HeroInfoCtrl*> Cards() {
  std::vector<HeroInfoCtrl*> cards;
  for (Object* card : Screen::Named("DialogFormTeam/HeroInfoCtrl")) cards.push_back(card->Get<HeroInfoCtrl>());
  return cards;
}

// How much an item adds; an enhanced copy counts for more than its base.
float Worth(const std::string& eid) {
  const auto item = EquipmentHelper::GetEquipmentData(eid);
  // An unknown item gets -1, the same as the bar BestStored sets for an empty slot. The comparison
  // there is strict, so such an item is never chosen.
  if (!item) return -1;
  // Health and mana count a quarter of a point each. An item with atkp 10, defp 6, hp 40,
  // levelNeed 20 and rare 2, and nothing else, scores 10 + 6 + 10 = 26 here, then 26 + 10 + 2 = 38
  // below.
  const float stats = item->atkp + item->atkm + item->defp + item->defm + (item->hp + item->mp) / 4.0f;
  return stats + 0.5f * item->levelNeed + item->rare;
}

// Both ends are included: a hero of level 30 may wear items that need levels 15 to 30. An unknown
// item suits nobody.
bool Suits(const std::string& eid, int heroLevel) {
  const auto item = EquipmentHelper::GetEquipmentData(eid);
  return item && item->levelNeed >= heroLevel - kOutgrownAfterLevels && item->levelNeed <= heroLevel;
}

// Null while the entry is not on the screen, which is what HireAndDepart polls for while the list
// fills.
Object* StageEntry(int stageId) {
  for (Object* entry : Screen::Named("DialogSelectStage/StageButton")) {
    if (entry->Get<StageButton>()->stageId == stageId) return entry;
  }
  return nullptr;
}

// Null when the picker shows no card for the item; DressParty then selects the item directly.
Object* OfferedCard(const std::string& eid) {
  for (Object* card : Screen::Named("DialogChangeEquipment/goContainer/DialogSelectEquipmentDetailItem")) {
    if (card->Get<DialogSelectEquipmentDetailItem>()->eid == eid) return card;
  }
  return nullptr;
}

// Neither this nor Map checks its pointer, so both are for use during an expedition. PlayStage and
// EndExpedition test the scene's name first for that reason.
BattleMain& Battle() { return *BattleMain::main; }
MapData& Map() { return Stage::currentStage->mapData; }

// Traps and their marks are left out so that NextCell does not seek them out as objects. An object
// whose state has moved past beforeinter no longer counts either.
bool Unused(const MapData::MapUnit& cell) {
  return cell.HasInteraction() && !cell.interaction->IsOfKind(InteractionId::kTrapMark) &&
         !cell.interaction->IsOfKind(InteractionId::kTrap) &&
         cell.interaction->interactionState == Interaction::InteractionState::beforeinter;
}

// The cell that a plain player taps next: a monster within reach, an unused object, the open exit, then unexplored
// ground. Null when nothing is left to tap.
MapData::MapUnit* NextCell() {
  // One list serves all the choices below. Each choice scans it from the start, so the kind of
  // cell decides first and the order in the list only settles ties.
  const MapData::Cells reach = Map().GetMapUnitMelee();
  const auto first = [&](auto accepts) -> MapData::MapUnit* {
    for (MapData::MapUnit* cell : reach) {
      if (accepts(*cell)) return cell;
    }
    return nullptr;
  };
  if (MapData::MapUnit* cell = first([](const auto& c) { return !c.IsHidden() && c.HasMonster(); })) return cell;
  // The exit is kept out here because it has choices of its own: early once it is open, last while
  // it is not.
  if (MapData::MapUnit* cell =
          first([](const auto& c) { return !c.watch && Unused(c) && !c.Holds(InteractionId::kExit); })) {
    return cell;
  }
  // Once the way on is open, the rest of the floor is left to the fog.
  if (MapData::MapUnit* cell = first([](const auto& c) {
        return !c.watch && c.Holds(InteractionId::kExit) &&
               c.interaction->interactionState == Interaction::InteractionState::afterinter;
      })) {
    return cell;
  }
  // Bare ground goes first, so cells that hold something, traps included, are stepped on only when
  // no bare cell is left in reach.
  if (MapData::MapUnit* cell = first([](const auto& c) {
        return !c.watch && c.fogState == FogState::seen && !c.HasMonster() && !c.HasInteraction();
      })) {
    return cell;
  }
  // The same as above but with interactions allowed, which lets the party go on when only such
  // cells border the fog.
  if (MapData::MapUnit* cell =
          first([](const auto& c) { return !c.watch && c.fogState == FogState::seen && !c.HasMonster(); })) {
    return cell;
  }
  // The last resort is an exit in whatever state it is. If this finds nothing too, TakeTurn
  // reports failure and the run ends as stuck.
  return first([](const auto& c) { return !c.watch && c.Holds(InteractionId::kExit); });
}

}  // namespace

// Returns the stored item that beats what the slot holds, or an empty string to leave the slot as
// it is. The place in the party matters only for consumables.
std::string Player::BestStored(const Hero& hero, int slot, int place) const {
  const auto major = hero.GetMajorData();
  if (!major || slot >= std::ssize(major->listEquipmentSlots)) return "";
  const std::string& slotType = major->listEquipmentSlots[slot];
  // Consumables are packed by kind, one kind a place; within a kind, and for worn gear, the strongest.
  const auto worth = [&](const std::string& eid) {
    if (slotType != Slot::kConsumable) return Worth(eid);
    const auto item = EquipmentHelper::GetEquipmentData(eid);
    // The bonus puts the right kind ahead of any level below 1000: the place's own kind at level 5
    // scores 1005, another kind at level 40 scores 40. Another kind is still packed when the right
    // one is missing.
    return (SupplyOf(eid) == SupplyFor(place) ? 1000.0f : 0.0f) + (item ? item->levelNeed : 0);
  };
  const std::string worn = hero.listEquipments.at(slot);
  std::string best;
  // The worn item sets the bar and only something strictly better replaces it, so equal items are
  // not swapped back and forth. With -1 for an empty slot, even an item worth 0 is taken.
  float bestWorth = worn.empty() ? -1 : worth(worn);
  for (const std::string& eid : GameHelper::GetAllEquipmentIdInStorageBySlot(slotType)) {
    // The level window applies to candidates only. A worn piece that the hero has outgrown stays
    // until something suitable scores higher.
    if (!Suits(eid, hero.level) || !GameHelper::CanTakeEquipment(eid, 1)) continue;
    if (const float w = worth(eid); w > bestWorth) {
      best = eid;
      bestWorth = w;
    }
  }
  return best;
}

bool Player::StageListOpens() {
  CloseDialogs();
  GameMain::main->ClickUI(Tab::kStages);
  game_.Step(3);
  CloseNotices();
  // Read before the dialogs are closed, since closing them would lose the answer.
  const bool opens = game_.TopDialog() == "DialogSelectStage";
  CloseDialogs();
  return opens;
}

// On failure refusal_ holds the reason, which TryStage copies into the outcome. Dialogs may be
// left open then; TryStage closes them.
bool Player::HireAndDepart(int stageId) {
  CloseDialogs();
  GameMain::main->ClickUI(Tab::kStages);
  game_.Step(3);
  CloseNotices();
  if (game_.TopDialog() != "DialogSelectStage") {
    refusal_ = "the stage list is closed; top " + game_.TopDialog() + " tab " + GameMain::main->CurrentTab();
    Say(refusal_);
    return false;
  }
  // The special stages have a page of their own.
  if (stageId > StageId::kEndless) Touch("DialogSelectStage/SwitchPage");
  // The list opens at the newest chapter; an older stage is in its own chapter's tab.
  constexpr int kStagesPerChapter = 10;
  // With stageDone 19 the newest chapter is 20 / 10 = 2, so stage 14 needs the tab of chapter 1,
  // while stage 20 needs no tap. Special stages skip this, as their page was switched to above.
  if (stageId <= StageId::kLastMain &&
      stageId / kStagesPerChapter != (GameData::main->stageDone + 1) / kStagesPerChapter) {
    Touch(fmt::format("SelectBigStage:{}", stageId / kStagesPerChapter));
  }
  WaitFor([stageId] { return StageEntry(stageId) != nullptr; }, 60);
  // Looked up again because the wait may also end by running out of time.
  Object* entry = StageEntry(stageId);
  if (!entry) {
    refusal_ = "no entry for the stage";
    Say(refusal_);
    return false;
  }
  Touch(*entry);
  // A stage won before is replayed with a party of its own; the first clear and the special stages are fought.
  const bool replay = stageId <= GameData::main->stageDone && stageId <= StageId::kLastMain;
  // The menu's button is found by its text, so the text comes from the same language table and not
  // from a fixed string.
  TouchText(LangHelper::GetString(replay ? "form_farm" : "form_fight"));
  CloseNotices();
  if (game_.TopDialog() != "DialogFormTeam") {
    refusal_ = "the stage's menu led to " + game_.TopDialog();
    Say(refusal_);
    return false;
  }
  Touch("DialogFormTeam/FormTeam");
  CloseNotices();
  DialogFormTeam& panel = *DialogFormTeam::main;
  // A panel still idle after the tap has not begun to draw candidates, which is taken to mean that
  // the fee could not be paid.
  if (panel.state() == DialogFormTeam::FormState::idle) {
    refusal_ = "no money for the fee";
    Say(refusal_);
    return false;
  }
  // All eight of the first draw, then no more waiting.
  WaitFor([&panel] { return panel.state() == DialogFormTeam::FormState::choosing || panel.Candidates().size() >= 8; },
          60 * Driver::kFramesPerSecond);
  // The wait can end on the eighth candidate or on its time limit with the draw still running;
  // this stops the draw so that choosing can start.
  if (panel.state() != DialogFormTeam::FormState::choosing) Touch("DialogFormTeam/StopCallMember");
  game_.Step(3);
  CloseNotices();

  // The strongest of each role, then the strongest of the rest for the fourth place on later stages. A class of a
  // higher rank outweighs a few levels.
  const auto Rank = [](const Hero& hero) { return hero.GetMajorData()->level * 4 + hero.level; };
  std::vector<HeroInfoCtrl*> chosen;
  // Adds the best candidate of a role who is not chosen yet, and nothing when the role has none. A
  // second call for the same role therefore yields the runner-up.
  const auto pick = [&](MajorType role) {
    HeroInfoCtrl* best = nullptr;
    for (HeroInfoCtrl* card : Cards()) {
      if (std::ranges::count(chosen, card) || !card->hero->GetMajorData() ||
          card->hero->GetMajorData()->majorType != role)
        continue;
      // A class of level 3 with a hero of level 10 ranks 22 and beats a class of level 2 with a
      // hero of level 13, which ranks 21. On a tie the earlier card stays.
      if (!best || Rank(*card->hero) > Rank(*best->hero)) best = card;
    }
    if (best) chosen.push_back(best);
  };
  for (const MajorType role : {MajorType::tank, MajorType::healer, MajorType::melee, MajorType::range}) pick(role);
  // Free places go to a second melee hero, then to a second ranged one. The size is tested before
  // each pick because the first may already fill the party.
  for (const MajorType role : {MajorType::melee, MajorType::range}) {
    if (std::ssize(chosen) < DialogFormTeam::kPartySize) pick(role);
  }
  if (std::ssize(chosen) < DialogFormTeam::kPartySize) {
    refusal_ = "too few candidates";
    Say(refusal_);
    return false;
  }
  // Has to come before dressing: DressParty skips cards that are not selected and looks up each
  // hero's place in the panel's party.
  for (HeroInfoCtrl* card : chosen) Touch(card->GetObject());
  CloseNotices();
  // Curse equipment first, where there is any; then storage for the slots that it leaves.
  if (wearsCurses && game_.CanTap("DialogFormTeam/AllCurse")) Touch("DialogFormTeam/AllCurse");
  // Runs after the curse equipment is put on, because BestStored compares against what each hero
  // wears at that moment.
  DressParty();

  Touch("DialogFormTeam/Go");
  if (game_.TopDialog() == "DialogConfirm") Touch("DialogConfirm/ClickYes");
  WaitFor([] { return Scene::ActiveName() == SceneName::kExpedition; }, 90);
  if (Scene::ActiveName() != SceneName::kExpedition) {
    refusal_ = "the party did not leave: " + game_.TopDialog() + " " +
               (game_.TopDialog().empty() ? "" : Screen::TextBelow(*Screen::Named(game_.TopDialog()).front()));
    Say(refusal_);
    return false;
  }
  // Set only once, on the first departure that succeeds.
  if (!firstExpedition) firstExpedition = ClockSeconds();
  return true;
}

void Player::DressParty() {
  const HeroList& party = DialogFormTeam::main->Party();
  for (HeroInfoCtrl* card : Cards()) {
    if (!card->bSelected) continue;
    // The index in the panel's party, not among the cards, since the cards also include candidates
    // who were not chosen. It decides which kind of consumable the hero carries.
    const int place = static_cast<int>(std::ranges::find(party, card->hero) - party.begin());
    for (int slot = 0; slot < std::ssize(card->hero->listEquipments); ++slot) {
      // An outfitter, when one is set, replaces the storage search entirely. Either way an empty
      // answer leaves the slot alone.
      const std::string eid = outfitter_ ? outfitter_(*card->hero, slot) : BestStored(*card->hero, slot, place);
      if (eid.empty() || eid == card->hero->listEquipments[slot]) continue;
      // What a tap on the slot does.
      card->OnClick(slot);
      WaitFor([&eid] { return OfferedCard(eid) != nullptr; }, 60);
      Object* offered = OfferedCard(eid);
      // The empty branch is the normal case, where the tap itself selected the item. The other is
      // reached when there is no card or the tap on it failed.
      if (offered && TryTouch(*offered)) {
      } else if (game_.TopDialog() == "DialogChangeEquipment") {
        ++unreachable;  // Further down the list than its real cards reach.
        DialogChangeEquipment::main->OnSelect(eid);
      }
      game_.Step(3);
    }
  }
}

// Turns a driver failure into an outcome with the reason "fault", so one bad stage does not end
// the whole run. Exceptions of other types still pass through.
Outcome Player::PlayStage(int stageId) {
  try {
    return TryStage(stageId);
  } catch (const Driver::Failure& failure) {
    // Whatever the screen was, the run goes on from the town.
    ++faults;
    Say(std::string("fault: ") + failure.what());
    if (Scene::ActiveName() == SceneName::kExpedition && !Battle().HasOutcome()) Leave();
    Outcome outcome;
    outcome.stageId = stageId;
    // Set before EndExpedition, which would otherwise fill an empty reason with the floor. This
    // outcome is a new one, so the turns and floors counted before the failure are not in it.
    outcome.reason = "fault";
    EndExpedition(outcome);
    CloseDialogs();
    return outcome;
  }
}

Outcome Player::TryStage(int stageId) {
  CloseDialogs();
  Outcome outcome;
  outcome.stageId = stageId;
  if (!HireAndDepart(stageId)) {
    outcome.reason = "no party: " + refusal_;
    CloseDialogs();
    return outcome;
  }
  game_.Step();
  game_.Step(3);
  // The party is described only when note is set, which spares building the text otherwise.
  if (note) {
    std::string party;
    for (const auto& hero : Team::main->listHeros) {
      party += fmt::format(" {}:{} atk {}/{}[", hero->majorId, hero->level, hero->GetAtkp(), hero->GetAtkm());
      for (const std::string& eid : hero->listEquipments) party += eid + ",";
      party += "]";
    }
    Say(fmt::format("party hp {} def {}/{}:{}", Team::main->GetHpMax(), Team::main->GetDefp(), Team::main->GetDefm(),
                    party));
  }
  return PlayExpedition(stageId);
}

Outcome Player::PlayExpedition(int stageId) {
  Outcome outcome;
  outcome.stageId = stageId;
  int floor = Battle().floorIndex;
  while (Scene::ActiveName() == SceneName::kExpedition && !Battle().HasOutcome()) {
    // The count rises as it is tested, so a turn that gets stuck is counted too.
    if (outcome.turns++ > kMostTurns) {
      outcome.reason = "too many turns";
      break;
    }
    if (!TakeTurn()) {
      outcome.reason = "stuck on floor " + std::to_string(Battle().floorIndex);
      break;
    }
    // Cleared floors are noticed by a change of the floor index after a turn.
    if (Battle().floorIndex != floor) {
      floor = Battle().floorIndex;
      ++outcome.floorsCleared;
    }
  }
  // Needed after either break above, where the expedition is still running. A finished one goes
  // straight to its closing dialogs.
  if (Scene::ActiveName() == SceneName::kExpedition && !Battle().HasOutcome()) Leave();
  EndExpedition(outcome);
  return outcome;
}

void Player::Leave() {
  CloseNotices();
  Touch("ForceBackTown");
  if (game_.TopDialog() == "DialogConfirm") Touch("DialogConfirm/ClickYes");
  game_.Step(3);
  // The first way out may already have settled the expedition; only if it has not is the second
  // one tried.
  if (Battle().HasOutcome()) return;
  Touch("TempLeave");
  if (game_.TopDialog() == "DialogConfirm") Touch("DialogConfirm/ClickYes");
  game_.Step(3);
}

// Answers one dialog or taps one cell, and returns false when it can do neither, which
// PlayExpedition reports as stuck. Dialogs are handled first, and answering one uses up a turn of
// the count.
bool Player::TakeTurn() {
  const std::string top = game_.TopDialog();
  if (top == "DialogAlert" || top == "DialogGuide" || top == "DialogInteractionDialog") {
    Touch(top + "/Hide");
    game_.Step(3);
    return true;
  }
  if (top == "DialogConfirm") {
    Touch("DialogConfirm/ClickYes");
    WaitFor([] { return Probe::LockCount() == 0 || !Probe::Dialogs().empty(); });
    return true;
  }
  if (top == "DialogGameover") {
    Touch("DialogGameover/GiveUp");
    game_.Step(3);
    return true;
  }
  // A dialog not handled above has no known answer here, so the turn fails rather than tapping the
  // map behind it.
  if (!top.empty()) return false;
  WaitFor([] { return ControlManager::controlable(); }, 300);
  if (!ControlManager::controlable()) return false;
  // Casting comes before the choice of cell because a skill can change the map, for example by
  // killing the monster that would have been tapped.
  CastWhatHelps();
  MapData::MapUnit* cell = NextCell();
  if (!cell) return false;
  if (std::getenv("AUTOPLAY_TURNS")) {
    Say(fmt::format("turn: hp {}/{} food {:.0f} light {:.0f} san {:.0f} -> {},{} {}{}", Team::main->hp,
                    Team::main->GetHpMax(), Team::main->food, Team::main->light, Team::main->san, cell->x, cell->y,
                    cell->HasMonster()
                        ? cell->monster->monsterId + fmt::format(" {}/{} atk {}", cell->monster->hp,
                                                                 cell->monster->GetHpMax(), cell->monster->GetAtkp())
                        : "",
                    cell->HasInteraction() ? cell->interaction->interactionId : ""));
  }
  // What a tap on the cell does.
  Battle().ClickMapUnit(cell->x, cell->y);
  game_.Step();
  // A dialog ends the wait even while locks are held, since the next turn has to answer it.
  WaitFor([] { return Probe::LockCount() == 0 || !Probe::Dialogs().empty() || Battle().HasOutcome(); }, 600);
  return true;
}

namespace {

// What each skill without a target answers, and below which share of its bar the party wants it.
struct Remedy {
  const char* skillId;
  // A function and not a value, so the share is worked out when a cast is considered and reflects
  // the casts before it.
  float (*share)();
  float below;
};

// The cast avoids integer division, and the lower bound of 1 avoids dividing by zero.
float HpShare() { return static_cast<float>(Team::main->hp) / std::max(1, Team::main->GetHpMax()); }
float FoodShare() { return Team::main->food / Team::GetFoodMax(); }
float LightShare() { return Team::main->light / Team::GetLightMax(); }
float SanityShare() { return Team::main->san / Team::GetSanMax(); }

// Ids are written without a level, as CastWhatHelps strips it before comparing. At 55 of 100
// health the share is 0.55, which calls for the entries below 0.6 but not those below 0.5.
// Untargeted skills missing from the table are never cast.
constexpr Remedy kRemedies[] = {
    {"治疗术", HpShare, 0.6f},        {"迅捷治疗", HpShare, 0.6f},    {"急救", HpShare, 0.5f},
    {"圣歌", HpShare, 0.6f},          {"恢复术", HpShare, 0.6f},      {"治疗药", HpShare, 0.4f},
    {"愈合药", HpShare, 0.4f},        {"止血绷带", HpShare, 0.4f},    {"吃", FoodShare, 0.35f},
    {"硬面包", FoodShare, 0.35f},     {"黑麦面包", FoodShare, 0.35f}, {"烧饼", FoodShare, 0.35f},
    {"韭菜鸡蛋饼", FoodShare, 0.35f}, {"肉饼", FoodShare, 0.35f},     {"鸡蛋灌饼", FoodShare, 0.35f},
    {"糖醋里脊", FoodShare, 0.35f},   {"京酱肉丝", FoodShare, 0.35f}, {"烧麦", FoodShare, 0.35f},
    {"麻辣香锅", FoodShare, 0.35f},   {"火把", LightShare, 0.3f},     {"光辉", LightShare, 0.3f},
    {"提神药水", SanityShare, 0.3f},  {"镇静剂", SanityShare, 0.3f},  {"呱叽香水", SanityShare, 0.5f},
    {"减压", SanityShare, 0.3f},
};

// A monster that the party is fighting: shown and within reach.
MapData::MapUnit* Foe() {
  // The same scan and test as the first choice in NextCell, so skills aim at the monster that the
  // turn would tap anyway.
  for (MapData::MapUnit* cell : Map().GetMapUnitMelee()) {
    if (!cell->IsHidden() && cell->HasMonster()) return cell;
  }
  return nullptr;
}

}  // namespace

void Player::CastWhatHelps() {
  // Each pass casts at most one skill and the next starts again from the first hero, because a
  // cast changes the shares, the foe and what can be cast. The bound keeps skills that stay
  // castable from holding up the turn forever.
  for (int cast = 0; cast < Team::kSize * 2; ++cast) {
    bool done = false;
    for (const auto& hero : Team::main->listHeros) {
      for (const auto& skill : hero->listSkills) {
        const auto data = skill->GetSkillData();
        // Once something is cast, done makes the rest of this pass fall through both loops.
        if (done || !data || !skill->CanCast() || !ControlManager::controlable()) continue;
        const std::string_view id = Util::BaseId(skill->skillId);
        if (data->skillTarget == SkillHelper::SkillTarget::none) {
          const auto remedy = std::ranges::find_if(kRemedies, [id](const Remedy& r) { return id == r.skillId; });
          if (remedy == std::end(kRemedies) || remedy->share() >= remedy->below) continue;
          // What two taps on the skill's button do.
          Battle().BeginCastSkill(hero, skill);
          Battle().BeginCastSkill(hero, skill);
        } else {
          MapData::MapUnit* foe = Foe();
          if (!foe) continue;
          Battle().BeginCastSkill(hero, skill);
          // The mask can be asked only after the cast has begun. When the foe is not in it, the
          // cast is taken back, so that no skill is left pending, and the next skill is tried.
          if (!Battle().IsMasked(*foe)) {
            Battle().CancelSkill();
            continue;
          }
          Battle().ClickMapUnit(foe->x, foe->y);
        }
        done = true;
        game_.Step();
        WaitFor([] { return Probe::LockCount() == 0 || !Probe::Dialogs().empty() || Battle().HasOutcome(); }, 600);
      }
    }
    // Stops when a pass cast nothing, when the battle is decided, or when a dialog is up that
    // TakeTurn has to answer.
    if (!done || Battle().HasOutcome() || !game_.TopDialog().empty()) return;
  }
}

void Player::EndExpedition(Outcome& outcome) {
  // Read before the closing dialogs are dismissed, as the scene changes after them. The scene is
  // tested first because Battle needs one.
  outcome.won = Scene::ActiveName() == SceneName::kExpedition && Battle().bWin;
  // A reason given by the caller is kept. With two floors cleared, the party fell on floor 3.
  if (!outcome.won && outcome.reason.empty())
    outcome.reason = "fell on floor " + std::to_string(outcome.floorsCleared + 1);
  if (Team::main) {
    Say(fmt::format("ended after {} turns: hp {} food {:.0f} light {:.0f} sanity {:.0f}", outcome.turns, Team::main->hp,
                    Team::main->food, Team::main->light, Team::main->san));
  }
  // Dismisses whatever dialog is on top until the scene changes, for at most 40 rounds. When the
  // run never left the town, as after a failure while hiring, the loop is skipped.
  for (int round = 0; round < 40 && Scene::ActiveName() == SceneName::kExpedition; ++round) {
    WaitFor([] { return !Probe::Dialogs().empty() || Scene::ActiveName() != SceneName::kExpedition; }, 300);
    const std::string top = game_.TopDialog();
    if (top == "DialogGain") {
      Touch("DialogGain/OK");
    } else if (top == "DialogGameover") {
      Touch("DialogGameover/GiveUp");
    } else if (top == "DialogConfirm") {
      Touch("DialogConfirm/ClickYes");
    } else if (!top.empty()) {
      Touch(top + "/Hide");
    }
    game_.Step(2);
  }
  WaitFor([] { return Scene::ActiveName() == SceneName::kTown; }, 300);
  game_.Step(3);
  game_.Step(3);
  CloseNotices();
}

}  // namespace Autoplay
