/*
 * Fills the quest board and draws the quests on it. RefreshQuests looks for a level that the board
 * lacks and asks GenQuest for it; GenQuest picks a suitable piece, then its quality and count,
 * then a reward from the resulting value. Need and reward are stored as "id:count" text, which
 * DropUnusableQuests and IsQuestItem take apart again. A quest may come out at another level than
 * the one asked for.
 */
#include "economy/quests.h"

#include <algorithm>

#include "economy/chance.h"
#include "economy/equipment_list.h"
#include "economy/game_data.h"
#include "economy/stage_rules.h"
#include "economy/work_lines.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "tables/ids.h"
#include "tables/lang_helper.h"
#include "tables/numbers.h"
#include "tables/res_helper.h"
#include "tables/util.h"

namespace GameHelper {
namespace {

using EquipmentHelper::EquipmentData;

constexpr int kTopLevel = 6;
constexpr int kNameParts = 8;

// Sound tables need a handful of tries; tables in which nothing has a price could need any number.
constexpr int kMaxTries = 200;

// By quest level; the other levels pay the plain value.
constexpr float kValueFactors[] = {1, 1.1f, 1.2f, 1.5f, 2, 2.7f, 4};

struct ItemReward {
  const char* id;
  // Quest value that buys one piece.
  int valueEach;
  // Cap on the pieces paid.
  int most;
};

// Quests below level 3 draw from the first four.
constexpr int kModestItemRewards = 4;
// The order matters: the modest rewards must stay in front, since low quests draw from a prefix of
// this table.
constexpr ItemReward kItemRewards[] = {
    {Res::kSmallFameBox, 15000, 20},       {Res::kSmallPoster, 15000, 20},        {Res::kGoodBlueprintChest, 5000, 30},
    {Res::kGoodEquipmentChest, 15000, 20}, {Res::kFineBlueprintChest, 15000, 30}, {Res::kFineEquipmentChest, 25000, 30},
    {Res::kMediumFameBox, 80000, 20},      {Res::kMediumPoster, 30000, 20},
};

struct Need {
  EquipmentPtr item;  // Of the quality asked for.
  // Quality steps between the drawn piece and the one asked for; 0 makes the quest a plain one.
  int steps = 0;
  int count = 0;
};

struct Reward {
  const char* id;
  std::int64_t amount;
};

void DrawTexts(Quest& quest) {
  const int first = Chance::Between(1, kNameParts);
  // Also selects the description, so that it matches the second half of the name.
  const int second = Chance::Between(1, kNameParts);
  quest.name = LangHelper::GetString(fmt::format("q_name_a{}", first)) +
               LangHelper::GetString(fmt::format("q_name_b{}", second));
  quest.desc = LangHelper::GetString(fmt::format("q_desc_{}", second));
}

// Low quests ask for what the player can make already, high ones for what is still to be invented.
bool Suits(const EquipmentData& item, int questLevel, int playerLevel) {
  // At player level 20, quest levels 0 and 1 take invented pieces up to level 15, and 2 and 3
  // invented ones from 17 to 23. Levels 4 and 5 take uninvented pieces up to 20, and 6 uninvented
  // ones from 21 to 23.
  const int above = item.levelNeed - playerLevel;
  if (item.rare > Rarity::kEpic) return false;
  if (questLevel <= 1) return item.levelNeed <= std::max(5, playerLevel - 5) && IsEquipmentInvented(item.id);
  if (questLevel <= 3) return above >= -3 && above <= 3 && IsEquipmentInvented(item.id);
  if (questLevel <= 5) return above <= 0 && !IsEquipmentInvented(item.id);
  return above > 0 && above <= 3 && !IsEquipmentInvented(item.id);
}

EquipmentList Candidates(int level) {
  const int playerLevel = GetLevelByMonsterLevel(GetCurrentStageMonsterLevel());
  EquipmentList items = EquipmentRecordsOf(EquipmentHelper::GetAllEquipmentId());
  std::erase_if(items, [=](const EquipmentPtr& item) { return !Suits(*item, level, playerLevel); });
  return items;
}

int DrawQualitySteps(const EquipmentData& item, int level) {
  const bool asksQuality = level == 1 || level == 3 || level == 5 || (level == kTopLevel && Chance::Roll() > 0.5f);
  if (!asksQuality) return 0;
  // The second roll happens only when the first fails, so the shares are 5 % epic, 19 % fine and
  // 76 % good.
  const int target = Util::RandomRate(0.05f) ? Rarity::kEpic : Util::RandomRate(0.2f) ? Rarity::kFine : Rarity::kGood;
  // A piece that already has the target rarity or a higher one is asked for as it is.
  return IsGrocery(item) ? 0 : std::max(0, target - item.rare);
}

int DrawCount(const EquipmentData& item, int steps, int level) {
  // With 40 stages done, one step and level 3 this is 100 / 2 / 4 = 12.
  int count = (GameData::main->stageDone * 2 + 20) / (steps + 1) / (level + 1);
  if (item.rate > 1) count = Saturating::ToInt(static_cast<float>(count) / item.rate);
  count = std::max(1, count);
  // The rarity is that of the upgraded piece, so a quality quest is cut here as well as by its
  // steps. A small count can drop to 0 before the random part is added.
  if (item.rare == Rarity::kEpic) count /= 5;
  if (item.rare == Rarity::kFine) count /= 2;
  if (item.rare == Rarity::kGood) count = 4 * count / 5;
  count += Chance::Between(item.rare - 1, item.rare + 2);
  if (item.rare == Rarity::kEpic) count = std::clamp(count / 2, 3, 6);
  return Util::MakeNumberG2(count);
}

Need DrawNeed(const EquipmentList& candidates, int level) {
  // Needs a non-empty list; GenQuest makes sure of that.
  const EquipmentPtr& base = Chance::Pick(candidates);
  const int steps = DrawQualitySteps(*base, level);
  const EquipmentPtr item = EquipmentHelper::GetEquipmentData(QualityId(*base, steps));
  return {item, steps, DrawCount(*item, steps, level)};
}

std::int64_t Scaled(std::int64_t value, float factor) {
  return Saturating::ToInt64(static_cast<float>(value) * factor);
}

std::int64_t ValueOf(const Need& need, int level) {
  float qualityFactor = 1;
  // Each step multiplies the value by 4. Ten pieces at 100 with two steps are worth 16000, and at
  // quest level 3 the factor 1.5 makes that 24000.
  for (int step = 0; step < need.steps; ++step) qualityFactor *= 4;
  const std::int64_t value = Scaled(std::int64_t{need.count} * need.item->price, qualityFactor);
  return level >= 1 && level <= kTopLevel ? Scaled(value, kValueFactors[level]) : value;
}

Reward DrawOrdinaryReward(const Need& need, int level) {
  const std::int64_t value = ValueOf(need, level);
  const int ticketDivisor = std::max(1, GameData::main->stageDone / 12);
  // With 36 stages done the divisor is 3, so a value of 360000 pays 40 tickets.
  const Reward tickets{Res::kTicket, std::clamp<std::int64_t>(value / 3000 / ticketDivisor, 10, 120)};
  const Reward money{Res::kMoney, Scaled(value, 1.5f)};
  const bool plain = need.steps == 0;

  // Over the three kinds, a plain quest pays money in 60 % of cases, an item in 33 % and tickets
  // in 7 %. One that asks for quality pays tickets in 80 %, money in 13 % and an item in 7 %.
  const int kind = Chance::Between(0, 2);
  if (kind == 0) return plain && Util::RandomRate(0.8f) ? money : tickets;
  if (kind == 1) return !plain && Util::RandomRate(0.6f) ? tickets : money;
  if (!plain && Util::RandomRate(0.8f)) return tickets;
  const ItemReward& item = kItemRewards[Random::Int(0, level < 3 ? kModestItemRewards : std::ssize(kItemRewards))];
  // At least two are paid, even when the value covers fewer: 24000 / 15000 gives 1, raised to 2.
  return {item.id, std::clamp<std::int64_t>(value / item.valueEach, 2, item.most)};
}

Reward DrawReward(const Need& need, int level) {
  Reward reward = DrawOrdinaryReward(need, level);
  if (GameData::main->stageDone >= StageId::kLastMain && Util::RandomRate(0.08f)) {
    // Replaces the ordinary reward and ignores the quest's value: the amount is the rarity of the
    // piece.
    reward = {Res::kHolyWater, need.item->rare};
  }
  return {reward.id, Util::MakeNumberG2(reward.amount)};
}

}  // namespace

void RefreshQuests() {
  GameData& game = *GameData::main;
  std::erase_if(game.listQuests, [&game](const auto& quest) { return quest->ExpireTime < game.time; });
  // Ten stages done give four quests, of levels 0 to 3.
  const int wanted = std::max(1, game.stageDone / 5 + 2);
  // GenQuest may return a lower level than asked, so levels can repeat while one is still missing.
  // The size check keeps the board from growing past its limit.
  if (std::ssize(game.listQuests) >= wanted) return;

  for (int level = 0; level < wanted; ++level) {
    if (std::ranges::any_of(game.listQuests, [level](const auto& quest) { return quest->questLevel == level; }))
      continue;
    if (auto quest = GenQuest(level)) {
      game.listQuests.push_back(std::move(quest));
      GameData::Save();
      return;
    }
    Log::Error("generate quest fail, level:{}", level);
  }
}

void DropUnusableQuests() {
  const auto isWhole = [](const std::string& text, const auto& isKnown) {
    // An empty dictionary counts as lost, since all_of would accept it.
    const DictInt dict = Util::String2DictInt(text);
    return !dict.empty() &&
           std::ranges::all_of(dict, [&](const auto& entry) { return entry.second > 0 && isKnown(entry.first); });
  };
  const auto isItem = [](const std::string& id) { return EquipmentHelper::GetEquipmentData(id) != nullptr; };
  const auto isAnything = [&](const std::string& id) {
    return id == Res::kMoney || id == Res::kTicket || id == Res::kFame || isItem(id) || ResHelper::Has(id);
  };
  std::erase_if(GameData::main->listQuests, [&](const auto& quest) {
    if (isWhole(quest->strNeed, isItem) && isWhole(quest->strReward, isAnything)) return false;
    Log::Warning("the save names an unknown need or reward in a quest, which is dropped: {} for {}", quest->strNeed,
                 quest->strReward);
    return true;
  });
}

std::shared_ptr<Quest> GenQuest(int level) {
  level = std::max(0, level);
  for (int tries = 0; tries < kMaxTries; ++tries) {
    // Rolled again on each try, so a high level has a 40 % chance per try of falling to between 0
    // and 3. The changed level carries over to later tries.
    if (level > 3 && Chance::Roll() > 0.6f) level = Chance::Between(0, 3);
    Quest quest;
    DrawTexts(quest);
    const EquipmentList candidates = Candidates(level);
    if (candidates.empty()) {
      if (level == 0) break;
      // Nothing suits this level, so the next lower one is tried; at level 0 there is nowhere left
      // to go.
      --level;
      continue;
    }

    const Need need = DrawNeed(candidates, level);
    const Reward reward = DrawReward(need, level);
    if (need.count < 1 || reward.amount < 1) {
      level = Chance::Between(0, kTopLevel);
      continue;
    }
    quest.questLevel = level;
    quest.strNeed = fmt::format("{}:{}", need.item->id, need.count);
    quest.strReward = fmt::format("{}:{}", reward.id, reward.amount);
    // Level 0 lasts 18 hours, level 1 one day and level 5 two days.
    quest.ExpireTime = Saturating::ToInt((0.25 * level + 0.75) * Clock::kSecondsPerDay + GameData::main->time);
    return std::make_shared<Quest>(std::move(quest));
  }
  Log::Error("no equipment for a quest to ask for");
  return nullptr;
}

bool IsQuestItem(const std::string& id, bool acc) {
  return std::ranges::any_of(GameData::main->listQuests, [&](const auto& quest) {
    const std::string_view needed = Util::Piece(quest->strNeed, ':', 0);
    // An equal id is settled first, so here `needed` is longer than `id` and the index is in
    // range. The dash keeps an id from matching another that merely begins with it.
    return needed == id || (!acc && needed.starts_with(id) && needed[id.size()] == '-');
  });
}

}  // namespace GameHelper
