/*
 * Prices a hiring round and draws its candidates. DraftHero turns the town's fame into a penalty
 * from 0 to 3 and hands it to the draws of class, outfit and born affix, so a little-known town
 * gets weaker people. GetRandomEquipment works out the penalty again for itself, so fame still
 * affects the items where DraftHero applies no penalty. The code here reads GameData::main and
 * does not write to it.
 */
#include "economy/hiring.h"

#include <algorithm>
#include <map>

#include "economy/buildings.h"
#include "economy/chance.h"
#include "economy/class_store.h"
#include "economy/equipment_list.h"
#include "economy/game_data.h"
#include "economy/storage.h"
#include "platform/log.h"
#include "tables/major_helper.h"
#include "tables/numbers.h"
#include "tables/util.h"
#include "tables/word_helper.h"

namespace GameHelper {
namespace {

using MajorPtr = RecordPtr<MajorHelper::MajorData>;
using MajorsByLevel = std::map<int, std::vector<MajorPtr>, std::greater<>>;

constexpr int kWorstPenalty = 3;
constexpr int kSpecialStageCost = 2'500'000;
constexpr int kDearestReroll = 500'000;

// From 3 for a town nobody has heard of to 0 from 90 % of the fame cap. The higher, the worse the candidates.
int FamePenalty() {
  // Integer division makes steps of 30 %: 29 % gives 3, 30 % gives 2, 60 % gives 1 and 90 % gives
  // 0.
  const int percent = Saturating::ToInt(GameData::main->fame * 100 / GetFameMax());
  return std::clamp(kWorstPenalty - percent / 30, 0, kWorstPenalty);
}

// At least 1, so that endless prices do not fall to zero before the first floor is recorded.
int EndlessFloor() { return std::max(1, GameData::main->stageInfinite); }

std::string RandomRole() {
  return MajorHelper::GetMajorTypeName(static_cast<MajorHelper::MajorType>(Util::RandomList({1, 1, 1, 1})));
}

MajorsByLevel HireableMajors(const std::string& role) {
  MajorsByLevel majors;
  for (const std::string& id : GetAvailableMajorIdByType(role)) {
    const MajorPtr major = MajorHelper::GetMajorData(id);
    majors[major->level].push_back(major);
  }
  if (!majors.empty()) return majors;

  // With no class available, the whole table is searched. The map runs from the highest level
  // down, so erasing from the front leaves the lowest level alone: 3, 2, 1 ends as 1.
  for (const std::string& id : MajorHelper::GetAllMajors()) {
    const MajorPtr major = MajorHelper::GetMajorData(id);
    if (major->majorType == MajorHelper::GetMajorTypeByName(role)) majors[major->level].push_back(major);
  }
  while (majors.size() > 1) majors.erase(majors.begin());
  return majors;
}

// Null when the table has no class of the role.
MajorPtr DrawMajor(const std::string& role, int penalty) {
  const MajorsByLevel majors = HireableMajors(role);
  if (majors.empty()) return nullptr;
  const bool takesBest = penalty == 0 || (penalty == 1 && Util::RandomRate(0.4f));
  // The rank counts levels from the best down. Penalty 1 picks among the top two, penalties 2 and
  // 3 among the top three, or fewer if fewer exist. The bound can equal the map's size, so this
  // relies on Random::Int excluding it.
  const int rank = takesBest ? 0 : Random::Int(0, std::min(penalty / 2 + 2, static_cast<int>(majors.size())));
  return Chance::Pick(std::next(majors.begin(), rank)->second);
}

std::vector<std::string> DrawOutfit(const MajorHelper::MajorData& major, int penalty, TeamType tt) {
  std::vector<std::string> outfit;
  // One entry is pushed for each slot, even an empty one, so that indices keep matching
  // listEquipmentSlots.
  for (const std::string& slot : major.listEquipmentSlots) {
    const bool filled = slot != Slot::kConsumable && (penalty == 0 || Util::RandomRate(0.85f));
    outfit.push_back(filled ? GetRandomEquipment(slot, 0, tt) : "");
  }
  return outfit;
}

std::string DrawBornWord(int stageId, TeamType tt, int penalty) {
  // The range is always 3 wide and slides down with the penalty. Penalty 0 draws from 0 to 3, a
  // buff two times in three; penalty 3 draws from -3 to 0, a debuff two times in three where the
  // stage and team allow one.
  const float luck = Random::Float(static_cast<float>(-penalty), static_cast<float>(kWorstPenalty - penalty));
  if (luck > 1) return GetRandomBornBuff();
  return luck < -1 && stageId > 4 && tt == TeamType::kaihuang ? GetRandomBornDeBuff() : "";
}

// `items` is sorted; a tier is a run of one `levelNeed`.
void KeepTopTiers(EquipmentList& items, int tiers) {
  // Levels 30, 30, 20, 10 with two tiers: the change at index 2 leaves one to go, the change at
  // index 3 cuts the list to three items. `tiers` must be at least 1, or the count never meets
  // zero.
  for (std::size_t i = 1; i < items.size(); ++i) {
    if (items[i]->levelNeed != items[i - 1]->levelNeed && --tiers == 0) items.resize(i);
  }
}

std::string RandomBornWord(const char* barredColor, const char* barredOverTimeColor, int lowestLevel) {
  std::vector<std::string> ids = WordHelper::GetAllWordOrigin();
  std::erase_if(ids, [=](const std::string& id) {
    const auto word = WordHelper::GetWordData(id);
    return !word->isBorn || word->strColor == barredColor || word->strColor == barredOverTimeColor;
  });
  if (ids.empty()) return "";
  const std::string& id = Chance::Pick(ids);
  // With 59 stages done the top level is 60 / 10 + 1 = 7, and a buff starts from 60 / 30 + 1 = 3.
  return Util::WithLevel(id, Chance::Between(lowestLevel, (GameData::main->stageDone + 1) / 10 + 1));
}

}  // namespace

int GetFormTeamCost(int stageId, TeamType tt) {
  if (stageId > StageId::kEndless) return kSpecialStageCost;
  if (stageId == StageId::kEndless) return Util::MakeNumberG2(std::int64_t{4000} * EndlessFloor());
  const std::int64_t stage = stageId;
  // Stage 4 costs 40, stage 5 costs 550 and stage 30 costs 6000 before rounding; a sweep of stage
  // 30 costs 1500.
  const std::int64_t cost = stage < 5 ? 10 * stage : stage < 30 ? 100 * stage + 50 : 200 * stage;
  return Util::MakeNumberG2(tt == TeamType::saodang ? cost / 4 : cost);
}

int GetFormTeamRefreshCost(int stageId, int times) {
  const std::int64_t scale = stageId < StageId::kEndless ? stageId + 1 : EndlessFloor();
  const std::int64_t reroll = std::int64_t{times} + 1;
  // Grows with the square of the rerolls: stage 9 after two of them gives 5 * 10 * 9 = 450.
  return Util::MakeNumberG2(std::min(kDearestReroll, Saturating::Multiply(5 * scale, reroll * reroll)));
}

HeroDraft DraftHero(int stageId, TeamType tt, const std::string& majorType) {
  const int penalty = tt == TeamType::kaihuang && stageId < StageId::kEndless ? FamePenalty() : 0;
  const std::string role = majorType.empty() ? RandomRole() : majorType;
  const MajorPtr major = DrawMajor(role, penalty);

  HeroDraft hero;
  hero.name = GetRandomHeroName();
  const int topLevel = GetHeroLevelMax(GetBuildingLevel(Building::kInn));
  hero.level = Chance::Between(std::max(1, topLevel - penalty), topLevel);
  if (major) {
    hero.majorId = major->id;
    hero.listEquipments = DrawOutfit(*major, penalty, tt);
  } else {
    Log::Error("no class of the role {}", role);
  }
  if (std::string word = DrawBornWord(stageId, tt, penalty); !word.empty()) {
    hero.listAdditionWords.push_back(std::move(word));
  }
  return hero;
}

std::string GetRandomEquipment(const std::string& eType, int /*level*/, TeamType tt) {
  EquipmentList items = EquipmentRecordsOf(GameData::main->listEquipmentInvented);
  std::erase_if(items, [&eType](const EquipmentPtr& item) {
    return item->equipmentType != eType || !item->batch || IsCursePiece(*item);
  });
  // A lone match is returned as it is, without the quality roll below.
  if (items.size() < 2) return items.empty() ? "" : items.front()->id;

  const int penalty = FamePenalty();
  SortByLevelNeed(items);
  KeepTopTiers(items, tt == TeamType::kaihuang ? penalty + 2 : 2);
  const EquipmentPtr& item = Chance::Pick(items);
  // Of the four equally likely values 0 to 3, those from the penalty up succeed: always at penalty
  // 0, one time in four at penalty 3.
  const bool better = item->rare <= Rarity::kGood && Chance::Between(0, kWorstPenalty) >= penalty;
  return better ? Util::WithLevel(item->id, 1) : item->id;
}

std::string GetRandomBornBuff() {
  return RandomBornWord(WordColor::kDebuff, WordColor::kDot, (GameData::main->stageDone + 1) / 30 + 1);
}

std::string GetRandomBornDeBuff() { return RandomBornWord(WordColor::kBuff, WordColor::kHot, 1); }

}  // namespace GameHelper
