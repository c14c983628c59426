/*
 * Pays a daily salary that grows with the endless stage reached. RecieveSalary does not check
 * whether one is due, so callers ask CanGetSalary first.
 */
#include "economy/salary.h"

#include <algorithm>

#include "economy/game_data.h"
#include "economy/messenger.h"
#include "economy/storage.h"
#include "platform/clock.h"
#include "tables/ids.h"
#include "tables/lang_helper.h"
#include "tables/numbers.h"
#include "tables/util.h"

namespace GameHelper {
namespace {

DictInt SpecialStageBonus(const GameData& game) {
  // Only the highest flag that is set counts; the bonuses do not add up.
  if (game.b10003)
    return {{Res::kCursedRelic, 6}, {Res::kCursedBlood, 80}, {Res::kCurseDust, 200}, {Res::kHolyWater, 2}};
  if (game.b10002) return {{Res::kCursedBlood, 55}, {Res::kCurseDust, 150}, {Res::kHolyWater, 1}};
  if (game.b10001) return {{Res::kCurseDust, 100}};
  return {};
}

}  // namespace

bool CanGetSalary() {
  if (GameData::main->stageDone <= 3) return false;
  // A date that cannot be read counts as long ago; paying the salary then mends it.
  const std::optional<Clock::LocalTime> lastPaid = Clock::Parse(GameData::main->lastSalaryDate);
  return !lastPaid || Clock::Now() - *lastPaid > Clock::kSecondsPerDay;
}

void RecieveSalary() {
  // Worked out before storing, because the revive ticket depends on the current stock.
  const DictInt salary = GetSalary(GameData::main->stageInfinite);
  StoreRes(salary);
  Messenger::Current().ShowGain(LangHelper::GetString("wd_welcome_vorlax_hub"), salary);
  GameData::main->lastSalaryDate = Clock::FormatDate(Clock::Now());
}

DictInt GetSalary(int stage) {
  // Integer division makes the amounts rise in steps. Stage 29 gives 30 floors: 3 small posters,
  // 22000 money, 44 tickets and 39 fragments. Money stays at 1000 up to stage 8.
  const int floors = stage + 1;
  DictInt salary = {
      {Res::kSmallPoster, floors / 10},
      {Res::kMoney, std::max(1000, Saturating::Multiply(stage - 7, 1000))},
      {Res::kTicket, floors / 5 * 4 + 20},
      {Res::kSmallFameBox, floors / 10 + 2},
      {Res::kBlueprintFragment, floors / 3 * 3 + 9},
      {Res::kFineBlueprintChest, floors / 30},
      {Res::kFineEquipmentChest, floors / 10},
      {Res::kFineMaterialChest, floors / 15},
  };
  if (GetResNum(Res::kReviveTicket) <= 2) salary[Res::kReviveTicket] = 1;
  // Adds amounts for ids that are in both.
  return Util::DictAddInt(salary, SpecialStageBonus(*GameData::main));
}

}  // namespace GameHelper
