/*
 * Decides which classes can be bought and at what price, with the current game's listMajorBought
 * as the only record of ownership. A class is on offer when it is not owned and all its
 * prerequisites are.
 */
#include "economy/class_store.h"

#include <algorithm>

#include "economy/game_data.h"
#include "tables/major_helper.h"

namespace GameHelper {
namespace {

// By class level, from 1.
constexpr int kMoneyPrices[] = {1, 10'000, 100'000, 500'000, 1'000'000, 3'000'000};

bool IsBought(const std::string& id) { return std::ranges::count(GameData::main->listMajorBought, id) > 0; }

}  // namespace

std::vector<std::string> GetAvailableMajorIdByType(const std::string& type) {
  std::vector<std::string> ids = MajorHelper::GetMajorIdByType(type);
  std::erase_if(ids, [](const std::string& id) { return !IsBought(id); });
  return ids;
}

std::vector<std::string> GetMajorsInStore() {
  std::vector<std::string> ids = MajorHelper::GetMajorIdByType("");
  std::erase_if(ids, [](const std::string& id) {
    // A class without prerequisites passes, since all_of holds for an empty list.
    return IsBought(id) || !std::ranges::all_of(MajorHelper::GetMajorData(id)->listPreMajor, IsBought);
  });
  return ids;
}

int GetMajorBoughtCost(int level, int type) {
  // Money at level 2 costs 10,000. A level outside the table falls through and answers the level
  // itself.
  if (type == 0 && level >= 1 && level <= std::ssize(kMoneyPrices)) return kMoneyPrices[level - 1];
  return type == 1 ? 49 * level - 49 : level;
}

void FixMajors() {
  // The offer is computed once, before the first push, so classes that these unlock in turn are
  // not granted.
  for (std::string& id : GetMajorsInStore()) GameData::main->listMajorBought.push_back(std::move(id));
  // Comes after the grant, which does not look at unlockStage.
  DropMajorsBeyondProgress();
  GameData::Save();
}

void DropMajorsBeyondProgress() {
  std::erase_if(GameData::main->listMajorBought, [](const std::string& id) {
    const auto major = MajorHelper::GetMajorData(id);
    // An id without a table record is kept.
    return major && major->unlockStage > GameData::main->stageDone;
  });
}

}  // namespace GameHelper
