/*
 * Works out the party's pooled stats, looks words up across the party and its heroes, and changes
 * its supplies. A stat is summed over the heroes by Pool and then adjusted by WordFilter, which is
 * handed the team as its source of words. Those include the player words of Stage::currentStage,
 * so the same party can have other stats on another floor. Losses of supplies pass through
 * AfterResistance, which counts the words of party and heroes together.
 */
#include "combat/team.h"

#include <algorithm>

#include "combat/skill_id.h"
#include "combat/stage.h"
#include "combat/word.h"
#include "options/json.h"
#include "tables/numbers.h"

namespace {

// A tank brings all of a stat to the pool, every other hero half.
int Pool(const HeroList& heroes, int (Hero::*stat)() const) {
  int sum = 0;
  for (const auto& hero : heroes) {
    const int value = ((*hero).*stat)();
    // Each half is rounded down by itself. Example: a tank with 40 and three others with 25 give
    // 40 + 12 + 12 + 12 = 76.
    sum = Saturating::Add(sum, hero->Is(MajorHelper::MajorType::tank) ? value : value / 2);
  }
  return sum;
}

float AfterResistance(const Team& team, float change, std::string_view resistance) {
  if (change >= 0) return change;
  const int level = team.GetTotalWordLevel(resistance);
  // Level 1 takes 5 % off a loss, so -10 becomes -9.5; level 10 takes off 81.5 %. The share nears
  // 90 % but does not reach it, so some loss remains. Levels below 1 are turned away first, which
  // also avoids a division by 0.
  return level < 1 ? change : change * (1 - (0.9f - 0.85f / static_cast<float>(level)));
}

}  // namespace

int Team::GetDefp() const { return std::max(0, WordFilter::FiltDefp(Pool(listHeros, &Hero::GetDefp), *this)); }

int Team::GetDefm() const { return std::max(0, WordFilter::FiltDefm(Pool(listHeros, &Hero::GetDefm), *this)); }

int Team::GetHpMax() const { return WordFilter::FiltHp(Pool(listHeros, &Hero::GetHpMax), *this); }

void Team::ForEachPermanentWord(const WordVisitor& visit) const {
  if (Stage::currentStage) VisitNonEmpty(Stage::currentStage->listPlayerStageWords, visit);
  VisitNonEmpty(listAdditionWords, visit);
}

bool Team::IsInForce(const Buff& buff) const { return !buff.wordId.empty(); }

int Team::GetWordLevel(std::string_view wordId) const {
  // The party's own level wins even over a higher one of a hero: own 1 and a hero's 5 give 1.
  if (const int own = BattleObject::GetWordLevel(wordId); own > 0) return own;
  int highest = -1;
  for (const auto& hero : listHeros) highest = std::max(highest, hero->GetWordLevel(wordId));
  return highest;
}

int Team::GetTotalWordLevel(std::string_view wordId) const {
  // A holder whose total is negative counts as 0, so it cannot eat into the levels of the others.
  int total = std::max(0, BattleObject::GetTotalWordLevel(wordId));
  for (const auto& hero : listHeros) total += std::max(0, hero->GetTotalWordLevel(wordId));
  return total;
}

void Team::MakeFull() {
  BattleObject::MakeFull();
  food = GetFoodMax();
  light = GetLightMax();
  san = GetSanMax();
}

void Team::ChangeFood(float value) {
  food = std::min(food + AfterResistance(*this, value, Word::kHungerResist), GetFoodMax());
}

void Team::ChangeLight(float value) {
  light = std::clamp(light + AfterResistance(*this, value, Word::kDarknessResist), 0.0f, GetLightMax());
}

void Team::ChangeSan(float value) {
  san = std::min(san + AfterResistance(*this, value, Word::kStressResist), GetSanMax());
}

bool Team::HasTownScroll() const {
  // Compares only the beginning, so an id that goes on with a level matches too.
  const auto isScroll = [](const auto& skill) { return skill->skillId.starts_with(SkillId::kTownScroll); };
  return std::ranges::any_of(listHeros,
                             [&](const auto& hero) { return std::ranges::any_of(hero->listSkills, isScroll); });
}

void Team::Members(Json::Archive& member) {
  BattleObject::Members(member);
  member("listHeros", listHeros);
  member("food", food);
  member("light", light);
  member("san", san);
}
