/*
 * Works out a monster's stats and permanent words from its table record, its level and its elite
 * and boss flags. The stat getters go through GetStat, which grows the record's grade by level,
 * applies the rank factors and lets a WordFilter function adjust the result. ForEachPermanentWord
 * supplies the words and raises the record's own by monster level when the battle host asks for
 * it. No result is kept here, so a changed level or flag shows in the next call.
 */
#include "combat/monster.h"

#include <algorithm>

#include "combat/battle_host.h"
#include "combat/stage.h"
#include "combat/word.h"
#include "options/json.h"
#include "tables/numbers.h"
#include "tables/prop_helper.h"
#include "tables/util.h"
#include "tables/word_helper.h"

namespace {

using MonsterHelper::MonsterData;

struct RankFactors {
  double elite;
  double boss;
};

constexpr RankFactors kAttackFactors{1.1, 1.2};
constexpr RankFactors kDefenceFactors{1.05, 1.1};
// The two ranks multiply, so an elite boss has 2 * 4 = 8 times the hit points before words act.
constexpr RankFactors kHpFactors{2, 4};

// How high the endless stage raises a word. The others have no cap.
const DictInt& EndlessCaps() {
  static const DictInt caps{
      {Word::kProfaningBlow, 8}, {Word::kMagicSealingBlow, 3}, {Word::kSneakAttack, 10},
      {Word::kMagicResist, 10},  {Word::kRevenge, 6},          {Word::kArmourBreakingBlow, 3},
      {Word::kHardness, 10},     {Word::kHealingAura, 30},     {Word::kDarkeningBlow, 8},
      {Word::kCursingBlow, 3},   {Word::kAbnormalResist, 3},   {Word::kProfaningAura, 8},
      {Word::kBurningResist, 5}, {Word::kBleedingResist, 5},   {Word::kManaBurningBlow, 3},
      {Word::kCrit, 15},         {Word::kFreezingBlow, 15},    {Word::kUnyielding, 2},
      {Word::kPoisonResist, 5},  {Word::kDodge, 15},           {Word::kMagicBreakingBlow, 3},
  };
  return caps;
}

// Empty for an adjustable word without a level, which the endless stage leaves out.
std::string EndlessWord(const std::string& wordId, int monsterLevel) {
  const auto word = WordHelper::GetWordData(wordId);
  if (!word || !word->isAutoAdjust) return wordId;
  if (!Util::HasLevel(wordId)) return "";
  const std::string_view name = Util::BaseId(wordId);
  // A monster of level 47 asks for at least 47 / 10 + 1 = 5. A word of level 3 thus becomes 5, or
  // stays at 3 if its cap is 3. The cap also lowers a word that the table sets above it.
  const int raised = std::max(Util::LevelOf(wordId), monsterLevel / 10 + 1);
  return Util::WithLevel(name, std::min(raised, ValueOr(EndlessCaps(), name, raised)));
}

int GetStat(const Monster& monster, const char* stat, std::string MonsterData::*grade, RankFactors factors,
            int (*filter)(int, WordSource)) {
  const auto data = monster.GetMonsterData();
  if (!data) return 0;
  int value = Monster::GetRealValue((*data).*grade, stat, monster.level);
  // Elite comes before boss, with a conversion to int after each: an attack of 200 becomes 220,
  // then 264 for a monster that is both.
  if (monster.isElite) value = Saturating::ToInt(value * factors.elite);
  if (monster.isBoss) value = Saturating::ToInt(value * factors.boss);
  // Words act on the ranked value, and the floor of 0 keeps them from making a stat negative.
  return std::max(0, filter(value, monster));
}

}  // namespace

int Monster::GetRealValue(std::string_view value, std::string_view prop, int level) {
  return PropHelper::GetStat(PropHelper::kMonsterCurve, value, prop, level);
}

RecordPtr<MonsterData> Monster::GetMonsterData() const { return MonsterHelper::GetMonsterData(monsterId); }

bool Monster::IsRanged() const {
  const auto data = GetMonsterData();
  return data && data->majorType == MajorHelper::MajorType::range;
}

// The stat key, grade field, factors and filter passed here must all belong to the same stat.
int Monster::GetAtkp() const {
  return GetStat(*this, Stat::kAtkp, &MonsterData::strAtkp, kAttackFactors, WordFilter::FiltAtkp);
}

int Monster::GetAtkm() const {
  return GetStat(*this, Stat::kAtkm, &MonsterData::strAtkm, kAttackFactors, WordFilter::FiltAtkm);
}

int Monster::GetDefp() const {
  return GetStat(*this, Stat::kDefp, &MonsterData::strDefp, kDefenceFactors, WordFilter::FiltDefp);
}

int Monster::GetDefm() const {
  return GetStat(*this, Stat::kDefm, &MonsterData::strDefm, kDefenceFactors, WordFilter::FiltDefm);
}

int Monster::GetHpMax() const { return GetStat(*this, Stat::kHp, &MonsterData::strHp, kHpFactors, WordFilter::FiltHp); }

void Monster::ForEachPermanentWord(const WordVisitor& visit) const {
  if (const auto data = GetMonsterData()) {
    if (BattleHost::Current().IsAutoAdjustMonsterWordLevel()) {
      for (const std::string& wordId : data->listWords) {
        // The adjusted text is destroyed after this call, so a visitor that keeps the word must
        // copy it.
        if (const std::string adjusted = EndlessWord(wordId, level); !adjusted.empty()) visit(adjusted);
      }
    } else {
      VisitNonEmpty(data->listWords, visit);
    }
  }
  // Stage words and added words keep their levels even when the record's own words are adjusted.
  if (Stage::currentStage) VisitNonEmpty(Stage::currentStage->listMonsterStageWords, visit);
  VisitNonEmpty(listAdditionWords, visit);
}

MapData::MapUnit* Monster::GetMapUnit() const {
  if (!Stage::currentStage) return nullptr;
  for (MapData::MapUnit& cell : Stage::currentStage->mapData.listData) {
    // Compares addresses, so another monster with the same id and level does not match.
    if (cell.monster.get() == this) return &cell;
  }
  return nullptr;
}

// The stats are left out because they are worked out again from these fields.
void Monster::Members(Json::Archive& member) {
  BattleObject::Members(member);
  member("monsterId", monsterId);
  member("level", level);
  member("isElite", isElite);
  member("isBoss", isBoss);
}
