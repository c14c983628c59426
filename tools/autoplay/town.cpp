// The town: collecting, upgrading, inventing and making, in the panels that a player opens.

#include <algorithm>
#include <cmath>

#include "autoplay/player.h"
#include "autoplay/supplies.h"
#include "economy/buildings.h"
#include "economy/game_data.h"
#include "economy/hiring.h"
#include "economy/storage.h"
#include "economy/work_lines.h"
#include "engine/scene.h"
#include "playtest/probe.h"
#include "playtest/screen.h"
#include "tables/equipment_helper.h"
#include "tables/ids.h"
#include "tables/scene_names.h"
#include "tables/util.h"
#include "town/buildings/building_base_bar.h"
#include "town/equipment/dialog_select_equipment_detail_item.h"
#include "town/game_main.h"
#include "town/team/dialog_form_team.h"
#include "town/town_ids.h"
#include "town/work_lines/dialog_select_equipment_detail.h"
#include "town/work_lines/dialog_select_produce_num.h"
#include "town/work_lines/work_line_item.h"

namespace Autoplay {
namespace {

using EquipmentHelper::StoreType;

// The order in which money goes to upgrades: heroes' level first, then what makes their gear, then the rest.
constexpr const char* kUpgradeOrder[] = {
    Building::kInn,   TapId::kShop,       Building::kWorkshop, Building::kMine,      Building::kWeapon,
    Building::kArmor, Building::kJewelry, Building::kGrocery,  Building::kWarehouse, Building::kTheatre};

// Ties the id that opens a building's panel to the store type that Produce asks for offers, so
// both must name the same building.
struct Factory {
  const char* tapId;
  StoreType storeType;
};

constexpr Factory kFactories[] = {
    {Building::kWeapon, StoreType::weapon},
    {Building::kArmor, StoreType::armor},
    {Building::kJewelry, StoreType::jewelry},
    {Building::kGrocery, StoreType::grocery},
};

// Dialogs that only tell something, and the control that closes each.
struct Notice {
  const char* dialog;
  const char* close;
};

// CloseNotices compares these names with the top dialog. A dialog that is missing here ends its
// loop and stays open.
constexpr Notice kNotices[] = {
    {"DialogAlert", "DialogAlert/Hide"},
    {"DialogGuide", "DialogGuide/Hide"},
    {"DialogGain", "DialogGain/OK"},
    {"DialogNotice", "DialogNotice/Hide"},
};

constexpr int kMostBatch = 10;

// Searches the screen at each call, so it sees only the lines of the panel now open. Callers keep
// an index across a touch or a reopened panel and fetch the pointer again.
std::vector<WorkLineItem*> Lines() {
  std::vector<WorkLineItem*> lines;
  for (Object* object : Screen::Where([](const Object& o) { return o.Get<WorkLineItem>() != nullptr; })) {
    lines.push_back(object->Get<WorkLineItem>());
  }
  return lines;
}

// Null when the list has made no card for the item, which Pick takes as a reason to choose without
// a touch.
Object* CardOf(const std::string& eid) {
  const auto cards = Screen::Where([&eid](const Object& o) {
    return o.Get<DialogSelectEquipmentDetailItem>() && o.Get<DialogSelectEquipmentDetailItem>()->eid == eid;
  });
  return cards.empty() ? nullptr : cards.front();
}

// Several keys of the storage may share one base id, so their counts are added: two such keys with
// 2 and 1 give 3.
int Stored(const std::string& id) {
  int count = 0;
  for (const auto& [stored, num] : GameData::dictEquipment) {
    if (Util::BaseId(stored) == id) count += num;
  }
  return count;
}

// What a line is busy with, so that two lines do not take the same job.
bool Taken(const std::string& id) {
  // A line counts as soon as an id is set on it, started or not.
  return std::ranges::any_of(Lines(), [&id](WorkLineItem* line) { return line->workLine->equitmentId == id; });
}

}  // namespace

namespace {

// The fee of the next party: a main stage's until the campaign is done, then a special stage's.
int NextFee() {
  // Upgrade and invention costs are checked on top of this sum, so neither spends what the next
  // party needs. With stageDone at 3, below kLastMain, the fee is that of stage 4.
  const int stage = GameData::main->stageDone;
  return GameHelper::GetFormTeamCost(stage >= StageId::kLastMain ? StageId::kSpecial1 : stage + 1, TeamType::kaihuang);
}

}  // namespace

double Player::ClockSeconds() const { return GameData::main->time - clockStart_; }

void Player::EnterTown(bool takeTutorial) {
  game_.PassOpening();
  WaitFor([this] { return !game_.TopDialog().empty(); }, 90);
  // The count starts before the tutorial question is answered, so the tutorial's time is part of
  // ClockSeconds.
  clockStart_ = GameData::main->time;
  if (game_.TopDialog() == "DialogConfirm") Touch(takeTutorial ? "DialogConfirm/ClickYes" : "DialogConfirm/ClickNo");
  game_.Step(3);
  CloseNotices();
}

void Player::Resume(double played) {
  game_.PassOpening();
  WaitFor([this] { return !game_.TopDialog().empty(); }, 30);
  // Sets the start back by the time already played, so that ClockSeconds goes on from there: at
  // game time 5000 with 1200 played, the start is 3800 and the count reads 1200.
  clockStart_ = GameData::main->time - played;
  CloseNotices();
}

void Player::CloseNotices() {
  // Each round closes the top notice and runs frames in which another may show. The limit of 20
  // ends the loop even if a notice keeps coming back.
  for (int round = 0; round < 20; ++round) {
    const std::string top = game_.TopDialog();
    const auto notice = std::ranges::find_if(kNotices, [&top](const Notice& n) { return top == n.dialog; });
    if (notice == std::end(kNotices)) return;
    Touch(notice->close);
    game_.Step(3);
  }
}

void Player::CloseDialogs() {
  CloseNotices();
  // The team form is left through its own controls: first the equipment dialog that may lie over
  // it, then the form, then the question that AskHide may raise. What is still open after that is
  // left by going to the town tab.
  if (Scene::ActiveName() == SceneName::kTown && DialogFormTeam::main && DialogFormTeam::main->isShow) {
    if (game_.TopDialog() == "DialogChangeEquipment") Touch("DialogChangeEquipment/Hide1");
    Touch("DialogFormTeam/AskHide");
    if (game_.TopDialog() == "DialogConfirm") Touch("DialogConfirm/ClickYes");
    game_.Step(3);
  }
  if (Scene::ActiveName() == SceneName::kTown && !game_.TopDialog().empty()) {
    GameMain::main->ClickUI(Tab::kTown);
    game_.Step(2);
    game_.Step(3);
  }
}

void Player::Wait(double seconds) {
  // The town credits a long absence at once; steps of a few minutes let lines finish on the way.
  constexpr double kStep = 1200;
  // A wait of 3000 goes as 1200, 1200 and 600. Skip moves the clock but runs no frame, so the
  // frames after it are what let the game act on the new time.
  while (seconds > 0) {
    const double step = std::min(seconds, kStep);
    game_.Skip(step);
    game_.Step(2);
    seconds -= step;
  }
  game_.Step(3);
  CloseNotices();
}

// Clears the screen first, so calling it for a panel that is already open opens that panel afresh;
// Invent and Produce rely on this after each touch that may have left it. False means that the
// building is not enabled or that no dialog came up.
bool Player::OpenBuilding(const std::string& tapId) {
  CloseDialogs();
  if (!GameHelper::IsBuildingEnable(tapId)) return false;
  GameMain::main->ClickBuilding(tapId);
  game_.Step(3);
  CloseNotices();
  return !game_.TopDialog().empty();
}

// False only when the selection dialog is not on top. If the card is absent or cannot be touched,
// the choice is made by a direct call and counted in unreachable, so true does not mean that a
// finger could have done it.
bool Player::Pick(const std::string& eid) {
  if (!DialogSelectEquipmentDetail::main || game_.TopDialog() != "DialogSelectEquipmentDetail") return false;
  // The list keeps real cards only near the screen: a card further down is chosen as its tap would choose it.
  WaitFor([&eid] { return CardOf(eid) != nullptr; }, 45);
  Object* card = CardOf(eid);
  if (!card || !TryTouch(*card)) {
    ++unreachable;
    DialogSelectEquipmentDetail::main->OnSelect(eid);
  }
  return true;
}

// Salary comes before the steps that spend, and upgrades have the first call on the money. Each
// step has its own try, so a Driver::Failure in one is counted and reported and the next still
// runs, after CloseDialogs has cleared what the broken step left open.
void Player::RunTown() {
  for (void (Player::*step)() :
       {&Player::CloseNotices, &Player::CollectSalary, &Player::Upgrade, &Player::Invent, &Player::Produce}) {
    try {
      (this->*step)();
    } catch (const Driver::Failure& failure) {
      ++faults;
      Say(std::string("fault: ") + failure.what());
    }
    CloseDialogs();
  }
}

void Player::SpeedUpInn() {
  // Black-market tickets go to the inn, whose waits are the longest, half a wait at a time: that takes off the most
  // per ticket.
  constexpr int kHalfPerTicket = 5400;
  constexpr int kLeastWorthIt = 3600;
  for (int round = 0; round < 8; ++round) {
    const auto inn = GameData::GetBuildingData(Building::kInn);
    if (!inn || !inn->IsUpgrading()) return;
    const int left = inn->GetLeftTime();
    // The division drops the remainder: with 12000 s left, 12000 / 5400 gives 2, so more than 2
    // tickets must be in hand. Below an hour the wait is left to run out.
    if (left < kLeastWorthIt || GameData::main->moneyAdv <= left / kHalfPerTicket) return;
    if (!OpenBuilding(Building::kInn)) return;
    Object* button = nullptr;
    for (Object* object : Screen::Where([](const Object& o) { return o.Get<BuildingBaseBar>() != nullptr; })) {
      const auto data = object->Get<BuildingBaseBar>()->data;
      // The panel may hold bars of other buildings, so the button is taken from the bar whose data
      // is the inn's.
      if (data && data->id == Building::kInn) button = object->FindDescendant("SpeedUp");
    }
    if (!button || !button->IsActive()) return;
    Touch(*button);
    game_.Step(2);
    if (game_.TopDialog() != "DialogSpeedUp") return;
    Touch("DialogSpeedUp/Click2");
    game_.Step(3);
    CloseNotices();
    Say("sped up the inn: " + std::to_string(inn->GetLeftTime()) + " s left");
  }
}

void Player::Upgrade() {
  // A building that starts may open others, which a second pass finds.
  for (int pass = 0; pass < 3; ++pass) {
    const std::int64_t money = GameData::main->money;
    for (const char* tapId : kUpgradeOrder) UpgradeIn(tapId);
    // Unchanged money is the sign that the pass bought nothing, so another would find nothing new.
    if (GameData::main->money == money) return;
  }
}

// One button serves two ends: on a bar whose upgrade has run out it collects the result, on an
// idle bar it starts the next level. A bar still counting down is passed over.
void Player::UpgradeIn(const std::string& tapId) {
  if (!OpenBuilding(tapId)) return;
  const std::string panel = game_.TopDialog();
  for (Object* object : Screen::Where([](const Object& o) { return o.Get<BuildingBaseBar>() != nullptr; })) {
    auto* bar = object->Get<BuildingBaseBar>();
    const auto data = bar->data;
    if (!data || data->level >= GameHelper::GetBuildingMaxLevel(data->id)) continue;
    Object* button = object->FindDescendant("upgradeButton");
    if (!button) continue;
    if (data->IsUpgrading()) {
      if (data->GetLeftTime() < 1) {
        Touch(*button);
        Say("built " + data->id + " " + std::to_string(data->level));
      }
      continue;
    }
    const int cost = GameHelper::GetBuildingUpgradeCost(data->id, data->level);
    // The next party's fee stays in the purse.
    const int reserve = NextFee();
    // With a cost of 500 and a fee of 200, the purse must hold at least 700. The stage reached is
    // a separate condition.
    if (GameData::main->money < cost + reserve ||
        GameData::main->stageDone < GameHelper::GetBuildingUpgradeNeedStage(data->id, data->level)) {
      continue;
    }
    Touch(*button);
    if (game_.TopDialog() == "DialogUpgradeConfirm") Touch("DialogUpgradeConfirm/ClickYes");
    game_.Step(3);
    CloseNotices();
    // The remaining objects were gathered from the panel as it was. Once another dialog is on top
    // they may be gone, so the loop must not go on to touch them.
    if (game_.TopDialog() != panel) return;
  }
}

void Player::Invent() {
  if (!OpenBuilding(Building::kWorkshop)) return;
  // The lines are counted again each round, because the body may reopen the panel.
  for (std::size_t index = 0; index < Lines().size(); ++index) {
    WorkLineItem* line = Lines()[index];
    const std::string status = line->Status();
    if (status == WorkLineStatus::kInventFinish) {
      // The id is copied before the touch that collects the invention, since the line may no
      // longer hold it afterwards.
      const std::string id = line->workLine->equitmentId;
      Touch(line->GetObject());
      game_.Step(3);
      CloseNotices();
      OpenBuilding(Building::kWorkshop);
      Say("invented " + id);
      line = Lines().at(index);
    }
    // A start time of zero or more marks a line at work; a negative one marks a line that waits,
    // with or without an item chosen.
    if (line->workLine->startTime >= 0) continue;
    if (line->workLine->equitmentId.empty()) {
      std::vector<std::string> offered = GameHelper::GetAvailableInvent();
      if (note) {
        std::string all;
        for (const auto& id : offered) all += id + (GameHelper::CheckInvent(id) ? "+ " : "- ");
        Say("inventions on offer: " + all);
      }
      const int reserve = NextFee();
      std::erase_if(offered, [reserve](const std::string& id) {
        return Taken(id) || !GameHelper::CheckInvent(id) ||
               GameData::main->money < GameHelper::GetInventCost(id) + reserve;
      });
      if (offered.empty()) continue;
      // What the heroes may soon wear comes first, the newest of it first; then the cheapest, which opens the next
      // ones soonest.
      const int wearable = GameHelper::GetHeroLevelMax(GameHelper::GetBuildingLevel(Building::kInn)) + 2;
      // Pairs compare by their first part, then the second. With wearable at 12, items of level 10
      // and 12, one of level 15 costing 400 and one of level 18 costing 300 come out as 12, 10,
      // 18, 15.
      std::ranges::sort(offered, {}, [wearable](const std::string& id) {
        const int level = EquipmentHelper::GetEquipmentData(id)->levelNeed;
        return level <= wearable ? std::pair(0, -level) : std::pair(1, GameHelper::GetInventCost(id));
      });
      const std::string id = offered.front();
      Touch(line->GetObject());
      if (!Pick(id)) {
        CloseDialogs();
        return;
      }
      game_.Step(3);
      if (!OpenBuilding(Building::kWorkshop)) return;
      line = Lines().at(index);
    }
    // A line that already had an item chosen skipped the filter above, so its needs are checked
    // here before the start.
    if (!GameHelper::CheckInvent(line->workLine->equitmentId)) continue;
    if (Object* start = line->GetObject().FindDescendant("StartWorkLine"); start && start->IsActive()) {
      Touch(*start);
      game_.Step(3);
      CloseNotices();
      Say("inventing " + line->workLine->equitmentId);
    }
  }
}

// For each factory, every line is first emptied if finished, then given an item if idle, then
// started. When the panel cannot be reopened, the rest of that factory is skipped; when Pick
// fails, the whole round of making ends.
void Player::Produce() {
  const int heroLevel = GameHelper::GetHeroLevelMax(GameHelper::GetBuildingLevel(Building::kInn));
  for (const Factory& factory : kFactories) {
    if (!OpenBuilding(factory.tapId)) continue;
    for (std::size_t index = 0; index < Lines().size(); ++index) {
      WorkLineItem* line = Lines()[index];
      if (line->Status() == WorkLineStatus::kProduceFinish || line->Status() == WorkLineStatus::kUpgradeFinish) {
        Touch(line->GetObject());
        game_.Step(3);
        CloseNotices();
        if (!OpenBuilding(factory.tapId)) break;
        line = Lines().at(index);
      }
      if (line->workLine->startTime >= 0 || line->workLine->bUpgrading) continue;
      // The newest item that the heroes may wear and storage is short of.
      std::vector<std::string> offered = GameHelper::GetAvailableProduce(factory.storeType);
      // An item drops out at 4 in storage, when another line has it, or when not even one can be
      // made.
      std::erase_if(offered, [heroLevel](const std::string& id) {
        const auto item = EquipmentHelper::GetEquipmentData(id);
        return !item || item->levelNeed > heroLevel || Stored(id) >= 4 || Taken(id) || !GameHelper::CheckProduce(id, 1);
      });
      if (offered.empty()) continue;
      // Consumables go by the kind of supply that storage holds least of, then by level.
      const auto shortness = [](const std::string& id) {
        const Supply supply = SupplyOf(id);
        if (supply == Supply::other) return 0;
        int stored = 0;
        for (const auto& [eid, num] : GameData::dictEquipment) {
          if (SupplyOf(eid) == supply) stored += num;
        }
        // The less of a kind is stored, the higher the number. Gear gets 0 above, so among gear
        // the level alone decides.
        return 1000 - stored;
      };
      // The factor of 100 keeps the kind ahead of the level while levels stay below 100. With 30
      // food and 5 healing stored, a level 12 food scores 97012 and a level 3 healing item 99503,
      // so healing is made first.
      std::ranges::sort(offered, std::greater{}, [&shortness](const std::string& id) {
        return shortness(id) * 100 + EquipmentHelper::GetEquipmentData(id)->levelNeed;
      });
      const std::string id = offered.front();
      if (line->workLine->equitmentId != id) {
        // A line that holds another item must give it up before a new one can be chosen, and is
        // fetched again after that.
        if (!line->workLine->equitmentId.empty()) {
          Touch(*line->GetObject().FindDescendant("AskCancel"));
          game_.Step(3);
          line = Lines().at(index);
        }
        Touch(line->GetObject());
        if (!Pick(id)) {
          CloseDialogs();
          return;
        }
        game_.Step(3);
        if (game_.TopDialog() == "DialogSelectProduceNum") {
          // Fills storage up to 4. With 1 stored, wanted is 3 and AddNum is touched twice, but
          // only while CheckProduce accepts the next higher number.
          const int wanted = std::max(1, std::min(kMostBatch, 4 - Stored(id)));
          for (int n = 1; n < wanted && GameHelper::CheckProduce(id, n + 1); ++n) {
            Touch("AddNum:1");
          }
          Touch("DialogSelectProduceNum/Confirm");
          game_.Step(3);
        }
        if (!OpenBuilding(factory.tapId)) break;
        line = Lines().at(index);
      }
      if (Object* start = line->GetObject().FindDescendant("StartWorkLine"); start && start->IsActive()) {
        Touch(*start);
        game_.Step(3);
        CloseNotices();
        Say("making " + std::to_string(line->workLine->num) + " " + id);
      }
    }
  }
}

}  // namespace Autoplay
