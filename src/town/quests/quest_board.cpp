/*
 * Carries out the rules of delivery quests on GameData's quest list, storage, tickets and fame.
 * Finish and GiveUp check that the player can pay, settle, and leave it to Replace to refill the
 * quest's place; callers test IsOpen first. Title and Tale translate stored text by searching the
 * numbered text tables for the entry it came from.
 */
#include "town/quests/quest_board.h"

#include <fmt/core.h>

#include <algorithm>

#include "economy/chance.h"
#include "economy/game_data.h"
#include "economy/quests.h"
#include "economy/storage.h"
#include "tables/lang_helper.h"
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

// The parts that a title is drawn from, and the tales, are numbered from 1 up.
constexpr int kMostTextParts = 99;

using LangData = LangHelper::LangData;

// The stored text may be in any of the three languages, so all are compared.
bool Reads(const LangData& texts, const std::string& text) {
  return text == texts.zhs || text == texts.zht || text == texts.en;
}

// The key is a pattern such as q_name_a{}, known only at run time, hence fmt::runtime. Null for a
// missing number ends the loops, so the numbering must have no gaps.
const LangData* Part(const char* key, int n) { return LangHelper::Find(fmt::format(fmt::runtime(key), n)); }

// Finds the quest by identity, not by content.
auto Place(const std::shared_ptr<Quest>& quest) { return std::ranges::find(GameData::main->listQuests, quest); }

}  // namespace

std::string Title(const Quest& quest) {
  const std::string& name = quest.name;
  for (int a = 1; a <= kMostTextParts && Part("q_name_a{}", a); ++a) {
    const LangData& first = *Part("q_name_a{}", a);
    for (const std::string* start : {&first.zhs, &first.zht, &first.en}) {
      // A blank prefix would match every name.
      if (start->empty() || !name.starts_with(*start)) continue;
      // If the first part reads "Old " and the name "Old Boots", the rest is "Boots"; when no
      // second part reads so, the search goes on.
      const std::string rest = name.substr(start->size());
      for (int b = 1; b <= kMostTextParts && Part("q_name_b{}", b); ++b) {
        const LangData& second = *Part("q_name_b{}", b);
        if (Reads(second, rest)) return LangHelper::GetString(first.id) + LangHelper::GetString(second.id);
      }
    }
  }
  return name;
}

std::string Tale(const Quest& quest) {
  for (int n = 1; n <= kMostTextParts && Part("q_desc_{}", n); ++n) {
    if (Reads(*Part("q_desc_{}", n), quest.desc)) return LangHelper::GetString(Part("q_desc_{}", n)->id);
  }
  return quest.desc;
}

bool IsOpen(const std::shared_ptr<Quest>& quest) {
  return quest && Place(quest) != GameData::main->listQuests.end() && quest->ExpireTime >= GameData::main->time;
}

DictInt Need(const Quest& quest) { return Util::String2DictInt(quest.strNeed); }

DictInt Reward(const Quest& quest) { return Util::String2DictInt(quest.strReward); }

// A maximum of 100 would give 3, so 6 is paid; one of 1000 gives 30.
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
  // Counted from the old end, not from now: 100 seconds left become 86500.
  quest.ExpireTime = Saturating::Add(quest.ExpireTime, kExtensionSeconds);
  return true;
}

void Replace(const std::shared_ptr<Quest>& quest) {
  const auto place = Place(quest);
  if (place == GameData::main->listQuests.end()) return;
  // Level 0 with a draw of -1 stays at 0.
  const int level = Util::FixValue(quest->questLevel + Chance::Between(kLevelDown, kLevelUp), 0, kHighestLevel);
  if (std::shared_ptr<Quest> next = GameHelper::GenQuest(level)) {
    *place = std::move(next);
  } else {
    GameData::main->listQuests.erase(place);
  }
}

}  // namespace QuestBoard
