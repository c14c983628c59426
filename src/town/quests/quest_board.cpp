#include "town/quests/quest_board.h"

#include <algorithm>

#include "economy/chance.h"
#include "economy/game_data.h"
#include "economy/quests.h"
#include "economy/storage.h"
#include "tables/numbers.h"
#include "tables/util.h"

namespace QuestBoard {
namespace {

constexpr int kHighestLevel = 7;
constexpr int kLeastFame = 6;
constexpr float kFameShare = 0.03f;

// A replacement lies this much below or above the old quest's level.
constexpr int kLevelDown = -1;
constexpr int kLevelUp = 2;

auto Place(const std::shared_ptr<Quest>& quest) { return std::ranges::find(GameData::main->listQuests, quest); }

}  // namespace

bool IsOpen(const std::shared_ptr<Quest>& quest) {
  return quest && Place(quest) != GameData::main->listQuests.end() && quest->ExpireTime >= GameData::main->time;
}

DictInt Need(const Quest& quest) { return Util::String2DictInt(quest.strNeed); }

DictInt Reward(const Quest& quest) { return Util::String2DictInt(quest.strReward); }

float FinishFame() { return std::max(static_cast<float>(kLeastFame), kFameShare * GameHelper::GetFameMax()); }

bool Finish(const std::shared_ptr<Quest>& quest, DictInt& reward) {
  const DictInt need = Need(*quest);
  if (!GameHelper::CanTakeEquipment(need)) return false;
  GameHelper::TakeEquipment(need);
  reward = Reward(*quest);
  GameHelper::StoreRes(reward);
  GameHelper::ChangeFame(FinishFame());
  Replace(quest);
  return true;
}

bool GiveUp(const std::shared_ptr<Quest>& quest) {
  if (GameData::main->moneyAdv < kTicketPrice) return false;
  Replace(quest);
  GameData::main->moneyAdv -= kTicketPrice;
  return true;
}

bool Extend(Quest& quest) {
  if (GameData::main->moneyAdv < kTicketPrice) return false;
  GameData::main->moneyAdv -= kTicketPrice;
  quest.ExpireTime = Saturating::Add(quest.ExpireTime, kExtensionSeconds);
  return true;
}

void Replace(const std::shared_ptr<Quest>& quest) {
  const auto place = Place(quest);
  if (place == GameData::main->listQuests.end()) return;
  const int level = Util::FixValue(quest->questLevel + Chance::Between(kLevelDown, kLevelUp), 0, kHighestLevel);
  if (std::shared_ptr<Quest> next = GameHelper::GenQuest(level)) {
    *place = std::move(next);
  } else {
    GameData::main->listQuests.erase(place);
  }
}

}  // namespace QuestBoard
