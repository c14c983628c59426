// The game clock. An absence is not special: the first step after a load credits all of it at once.
#include <cmath>

#include "economy/buildings.h"
#include "economy/game_data.h"
#include "economy/messenger.h"
#include "economy/quests.h"
#include "economy/shop.h"
#include "economy/storage.h"
#include "platform/clock.h"
#include "tables/numbers.h"
#include "tables/util.h"

namespace {

using namespace GameHelper;

// In seconds; an absence must be longer than this to be announced.
constexpr int kWelcomeBackAfter = 600;

// The whole span is credited at the buildings' present levels, however long it is.
void CreditBuildings(std::int64_t seconds) {
  ChangeMoney(Saturating::Multiply64(GetLvdianEarnPerSecond(GetBuildingLevel(Building::kInn)), seconds));

  DictDouble made;
  for (const auto& [buildingId, resId] : GetProducers()) {
    made[resId] = GetProducerEarnPerSecond(GetBuildingLevel(buildingId)) * static_cast<double>(seconds);
  }
  const int hoursPerPoint = GetInventIdeaGeneralHours(GetBuildingLevel(Building::kWorkshop));
  // At workshop level 0 a point takes 12 hours, so 43200 seconds make one.
  made[Res::kInspiration] = static_cast<float>(seconds) / static_cast<float>(hoursPerPoint) / 3600.0f;
  StoreRes(made);
}

// Splits the span where the double speed ends. From 100 to 160 with the end at 120, the shop runs
// 2 * 20 = 40 seconds and then 40 plain ones.
void RunShop(std::int64_t seconds) {
  const double start = GameData::main->preCalculateTime;
  const double end = start + static_cast<double>(seconds);
  const double speedUpEnd = GameData::main->speedUpTime;
  if (speedUpEnd < start) {
    ShopAutoRunSellList(seconds);
  } else if (end < speedUpEnd) {
    ShopAutoRunSellList(Saturating::Multiply64(2, seconds));
  } else {
    ShopAutoRunSellList(Saturating::Multiply64(2, Saturating::ToInt64(speedUpEnd - start)));
    ShopAutoRunSellList(Saturating::ToInt64(end - speedUpEnd));
  }
}

}  // namespace

double GameData::WallTime() {
  static const Clock::LocalTime kZero = Clock::Midnight(2019, 1, 1);
  return std::round((Clock::Now() - kZero) * 1000) / 1000;
}

// If the wall clock goes back, tempTime drops and nothing is credited until the loss is made up.
void GameData::Go(float /*deltaTime*/) {
  main->preCalculateTime = main->time;
  const double now = WallTime();
  tempTime += now - main->time;
  main->time = now;
  if (tempTime > 1) {
    const double whole = std::trunc(tempTime);
    // The fraction stays for later steps: 2.7 credits 2 and keeps 0.7.
    tempTime -= whole;
    AddSeconds(Saturating::ToInt64(whole));
  }
  SaveNotices::Deliver();
}

void GameData::AddSeconds(std::int64_t secc) {
  // Taken before any credit, so the sum announced covers the inn's income and the shop's sales
  // together.
  const std::int64_t moneyBefore = main->money;
  CreditBuildings(secc);
  RunShop(secc);
  ShopRefreshBuyList();
  RefreshQuests();

  const std::int64_t earned = Saturating::Subtract64(main->money, moneyBefore);
  if (secc > kWelcomeBackAfter && earned > 0 && Messenger::Current().IsTownActive()) {
    // "Earned while away: ... gold", the same in every language.
    Messenger::Current().Alert("离线期间获得" + Util::FormatNumber(earned) + "金币");
  }
}
