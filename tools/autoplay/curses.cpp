// After the campaign: the daily salary, curse dust from the black market, and the curse altar, where the plain player
// spends what it has on the pieces that most of a party wears and picks the words that keep heroes standing.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "autoplay/player.h"
#include "combat/word.h"
#include "economy/curse_equipment.h"
#include "economy/game_data.h"
#include "economy/hiring.h"
#include "economy/storage.h"
#include "playtest/screen.h"
#include "shell/dialogs/dialog_select.h"
#include "tables/black_market_helper.h"
#include "tables/equipment_helper.h"
#include "tables/ids.h"
#include "tables/major_helper.h"
#include "tables/util.h"
#include "town/black_market/dialog_black_market_item.h"
#include "town/curse/dialog_curse_equip.h"
#include "town/game_main.h"
#include "town/town_ids.h"

namespace Autoplay {
namespace {

using MajorHelper::MajorType;

// What one level of a word on a worn piece is worth to the plain player; words not named here are worth 1.
struct WordWorth {
  const char* word;
  float worth;
};

constexpr WordWorth kWordWorths[] = {
    {Word::kHardness, 10},
    {Word::kMagicResist, 10},
    {Word::kRecovery, 8},
    {Word::kHealOnHit, 7},
    {Word::kCombo, 6},
    {Word::kCrit, 5},
    {Word::kDodge, 5},
    {Word::kStunningBlow, 4},
    {Word::kDefpUp, 4},
    {Word::kDefmUp, 4},
    {Word::kAccuracy, 4},
    {Word::kReceivedHealingUp, 3},
    {Word::kHealingUp, 3},
    {Word::kArmourBreakingBlow, 3},
    {Word::kMagicBreakingBlow, 3},
    {Word::kAbnormalResist, 3},
    {Word::kAtkpUp, 2},
    {Word::kAtkmUp, 2},
    {Word::kManaRegeneration, 2},
};

// An unlocked piece wears its level's stats at once; it counts as this many words.
constexpr float kUnlockWorth = 3;

float WorthOf(const std::string& levelled, const std::vector<std::string>& held) {
  const std::string word(Util::BaseId(levelled));
  const auto named = std::ranges::find_if(kWordWorths, [&word](const WordWorth& w) { return word == w.word; });
  const float worth = named == std::end(kWordWorths) ? 1 : named->worth;
  // Most protections stop adding up somewhere, so a word the piece has already counts for less.
  const auto same = std::ranges::count_if(held, [&word](const std::string& w) { return Util::BaseId(w) == word; });
  return worth * static_cast<float>(Util::LevelOf(levelled)) / static_cast<float>(1 + same);
}

// How many heroes of a party wear each slot type: for each role, the share of its best classes open at this progress
// that have it. Once the town has been entered a few times, those are the classes that hiring draws.
std::map<std::string, float> Wearers() {
  std::map<std::string, float> wearers;
  for (const MajorType role : {MajorType::tank, MajorType::melee, MajorType::range, MajorType::healer}) {
    std::vector<RecordPtr<MajorHelper::MajorData>> best;
    for (const std::string& id : MajorHelper::GetMajorIdByType(MajorHelper::GetMajorTypeName(role))) {
      const auto major = MajorHelper::GetMajorData(id);
      if (!major) continue;
      if (!best.empty() && major->level > best.front()->level) best.clear();
      if (best.empty() || major->level == best.front()->level) best.push_back(major);
    }
    for (const auto& major : best) {
      for (const std::string& slot : major->listEquipmentSlots) {
        wearers[slot] += 1.0f / static_cast<float>(best.size());
      }
    }
  }
  return wearers;
}

// The black market's price of one curse dust in money, once it sells any; 0 while it does not.
double DustPrice() {
  if (!GameData::main->b10001) return 0;
  for (const auto& offer : BlackMarketHelper::listData) {
    if (offer->itemId == Res::kCurseDust && offer->itemExId == Res::kMoney && offer->itemNum > 0) {
      return static_cast<double>(offer->itemExNum) / offer->itemNum;
    }
  }
  return 0;
}

int SpecialFee() { return GameHelper::GetFormTeamCost(StageId::kSpecial1, TeamType::kaihuang); }

// One step of the plan: the unlock of a piece, or its enhancement from `level`.
struct Step {
  std::string eid;
  int level = -1;  // -1: the unlock.
};

// What the plan has left to spend, as the altar would take it.
struct Purse {
  std::int64_t money = 0;
  std::map<std::string, std::int64_t> res;
  std::int64_t dustToBuy = 0;
  double dustPrice = 0;

  // Takes the cost when it can be paid, buying the dust that is short.
  bool Pay(const DictInt& cost) {
    std::int64_t needMoney = 0;
    std::int64_t shortDust = 0;
    for (const auto& [id, amount] : cost) {
      if (id == Res::kMoney) {
        needMoney += amount;
      } else if (res[id] < amount) {
        if (id != Res::kCurseDust || dustPrice <= 0) return false;
        shortDust = amount - res[id];
      }
    }
    const auto dustMoney = static_cast<std::int64_t>(std::ceil(static_cast<double>(shortDust) * dustPrice));
    // What costs no money is not held back by the fee.
    if (needMoney + dustMoney > 0 && money < needMoney + dustMoney) return false;
    money -= needMoney + dustMoney;
    dustToBuy += shortDust;
    res[Res::kCurseDust] += shortDust;
    for (const auto& [id, amount] : cost) {
      if (id != Res::kMoney) res[id] -= amount;
    }
    return true;
  }
};

// What a cost weighs, in dust: money at the black market's price, or at the price of enhancing before it sells dust.
double Weight(const DictInt& cost) {
  constexpr double kMoneyPerDustBeforeMarket = 10000;
  const double price = DustPrice() > 0 ? DustPrice() : kMoneyPerDustBeforeMarket;
  double weight = 0;
  for (const auto& [id, amount] : cost) weight += id == Res::kMoney ? amount / price : amount;
  return std::max(weight, 1.0);
}

}  // namespace

void Player::CollectSalary() {
  CloseDialogs();
  if (!game_.CanTap("GetSalary")) return;
  Touch("GetSalary");
  game_.Step(3);
  CloseNotices();
  Say("salary taken");
}

void Player::BuyCurseDust(int dust) {
  const double price = DustPrice();
  if (dust <= 0 || price <= 0 || !OpenBuilding(TapId::kBlackMarket) || game_.TopDialog() != "DialogBlackMarket") return;
  Object* tile = nullptr;
  int perTrade = 1;
  for (Object* object : Screen::Where([](const Object& o) { return o.Get<DialogBlackMarketItem>() != nullptr; })) {
    const auto* item = object->Get<DialogBlackMarketItem>();
    if (item->itemId == Res::kCurseDust && item->exchangeId == Res::kMoney) {
      tile = object;
      if (const auto offer = BlackMarketHelper::GetBlackMarketDataById(item->id)) perTrade = offer->itemNum;
    }
  }
  if (!tile || !TryTouch(*tile)) {
    CloseDialogs();
    return;
  }
  game_.Step(2);
  int trades = std::clamp((dust + perTrade - 1) / std::max(1, perTrade), 1, 200);
  Touch("DialogBlackMarket/Buy");
  game_.Step(2);
  // The count starts at 1.
  for (int count = 1; count < trades;) {
    const int step = trades - count >= 10 ? 10 : 1;
    Touch(step == 10 ? "ChangeNum:10" : "ChangeNum:1");
    count += step;
  }
  Touch("DialogSelectNumber/Confirm");
  game_.Step(2);
  if (game_.TopDialog() == "DialogConfirm") Touch("DialogConfirm/ClickYes");
  game_.Step(3);
  Say("bought " + std::to_string(trades * perTrade) + " curse dust");
  CloseDialogs();
}

int Player::ForgeCurses(int mostLevel) {
  // First the plan, from what the purse holds, the fee of the next special stage kept back.
  const std::map<std::string, float> wearers = Wearers();
  Purse purse;
  purse.money = GameData::main->money - SpecialFee();
  purse.dustPrice = DustPrice();
  for (const char* id : {Res::kCurseDust, Res::kCursedBlood, Res::kCursedRelic, Res::kHolyWater}) {
    purse.res[id] = GameHelper::GetResNum(id);
  }
  std::map<std::string, int> levels;
  for (const std::string& eid : EquipmentHelper::listCursedEquip) {
    const auto owned = GameData::dictCurseEquip.find(eid);
    levels[eid] = owned == GameData::dictCurseEquip.end() ? -1 : owned->second->enhanceLevel;
  }
  const auto wornBy = [&wearers](const std::string& eid) {
    const auto item = EquipmentHelper::GetEquipmentData(eid);
    const auto found = item ? wearers.find(item->equipmentType) : wearers.end();
    return found == wearers.end() ? 0.0f : found->second;
  };
  const auto costOf = [](const std::string& eid, int level) {
    return level < 0 ? GameHelper::GetCurseEquipUnlockRes(eid) : GameHelper::GetCurseEquipUpgradeRes(eid, level);
  };
  // Each time, the step that gives most for its weight among those that the purse can still pay.
  std::vector<Step> plan;
  for (;;) {
    std::vector<std::pair<double, const std::string*>> offers;
    for (const std::string& eid : EquipmentHelper::listCursedEquip) {
      const int level = levels[eid];
      if (level >= mostLevel || wornBy(eid) <= 0) continue;
      offers.emplace_back(wornBy(eid) * (level < 0 ? kUnlockWorth : 1) / Weight(costOf(eid, level)), &eid);
    }
    std::ranges::stable_sort(offers, std::greater{}, [](const auto& offer) { return offer.first; });
    const auto paid = std::ranges::find_if(
        offers, [&](const auto& offer) { return purse.Pay(costOf(*offer.second, levels[*offer.second])); });
    if (paid == offers.end()) break;
    plan.push_back({*paid->second, levels[*paid->second]});
    ++levels[*paid->second];
  }
  if (plan.empty()) return 0;
  BuyCurseDust(static_cast<int>(purse.dustToBuy));

  if (!OpenBuilding(TapId::kCurseAltar) || game_.TopDialog() != "DialogCurseEquip") return 0;
  int forged = 0;
  const auto answerYes = [this] {
    WaitFor([this] { return game_.TopDialog() == "DialogAskTake"; }, 30);
    if (game_.TopDialog() == "DialogAskTake") Touch("DialogAskTake/Yes");
    game_.Step(3);
  };
  for (const Step& step : plan) {
    DialogCurseEquip::main->Select(step.eid);  // What a tap on its row does.
    game_.Step(2);
    const auto owned = GameData::dictCurseEquip.find(step.eid);
    if (step.level < 0) {
      if (owned != GameData::dictCurseEquip.end() || !GameHelper::CanTakeRes(costOf(step.eid, step.level))) continue;
      Touch("DialogCurseEquip/Unlock");
      answerYes();
      if (GameData::dictCurseEquip.contains(step.eid)) Say("unlocked " + step.eid);
      continue;
    }
    if (owned == GameData::dictCurseEquip.end() || owned->second->enhanceLevel != step.level) continue;
    const DictInt cost = costOf(step.eid, step.level);
    const auto money = cost.find(Res::kMoney);
    if (!GameHelper::CanTakeRes(cost) || GameData::main->money < (money == cost.end() ? 0 : money->second)) continue;
    Touch("DialogCurseEquip/Upgrade");
    answerYes();
    WaitFor([this] { return game_.TopDialog() == "DialogSelect"; }, 30);
    if (game_.TopDialog() != "DialogSelect") continue;
    // Of the three words on offer, the one that helps most.
    Object* choice = nullptr;
    float bestWorth = -1;
    for (Object* object : Screen::Named("DialogSelect/DialogSelectItem")) {
      const float worth = WorthOf(object->Get<DialogSelectItem>()->text, owned->second->listWords);
      if (worth > bestWorth) {
        bestWorth = worth;
        choice = object;
      }
    }
    if (!choice || !TryTouch(*choice)) Touch("DialogSelect/DialogSelectItem");
    game_.Step(3);
    ++forged;
    Say("enhanced " + step.eid + " to +" + std::to_string(owned->second->enhanceLevel) + " with " +
        owned->second->listWords.back());
  }
  CloseDialogs();
  return forged;
}

}  // namespace Autoplay
