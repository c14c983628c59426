/*
 * Turns the drafts that DraftHero returns into Hero objects, singly or as an offer of eight.
 */
#include "combat/recruiting.h"

#include <utility>

namespace GameHelper {

HeroList GenHeros(int stageId, TeamType tt) {
  using enum MajorHelper::MajorType;
  constexpr int kOfAnyRole = 4;
  HeroList heroes;
  for (const auto role : {tank, healer, melee, range}) {
    heroes.push_back(GenRandomHero(stageId, tt, MajorHelper::GetMajorTypeName(role)));
  }
  // An empty role name leaves the role open, so these may repeat roles from above.
  for (int i = 0; i < kOfAnyRole; ++i) heroes.push_back(GenRandomHero(stageId, tt, ""));
  return heroes;
}

std::shared_ptr<Hero> GenRandomHero(int stageId, TeamType tt, const std::string& majorType) {
  HeroDraft draft = DraftHero(stageId, tt, majorType);
  auto hero = std::make_shared<Hero>();
  // The strings and lists are moved out, so the draft must not be read again afterwards.
  hero->name = std::move(draft.name);
  hero->majorId = std::move(draft.majorId);
  hero->level = draft.level;
  hero->listEquipments = std::move(draft.listEquipments);
  hero->listAdditionWords = std::move(draft.listAdditionWords);
  return hero;
}

}  // namespace GameHelper
