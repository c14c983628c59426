// The party: four heroes who pool their hit points and defence, and share food, light and sanity.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat/battle_object.h"
#include "combat/hero.h"

class Team final : public BattleObject {
 public:
  static constexpr int kSize = 4;

  // The party of the running expedition. The fight, skill and buff rules need it set.
  static inline std::shared_ptr<Team> main;

  int GetDefp() const override;
  int GetDefm() const override;
  int GetHpMax() const override;

  // The party lists its words only as a whole, through GetAllWords.
  std::vector<std::string> GetWordsWithoutBuff() const override { return {}; }
  std::vector<Buff> GetBuffWords() const override { return {}; }

  // These two count the heroes' words as well.
  int GetWordLevel(std::string_view wordId) const override;
  int GetTotalWordLevel(std::string_view wordId) const override;

  void MakeFull() override;
  bool IsTeam() const override { return true; }

  static constexpr float GetFoodMax() { return 100; }
  static constexpr float GetLightMax() { return 100; }
  static constexpr float GetSanMax() { return 100; }

  // The party's resistances shrink a loss. Light stops at 0; food and sanity go below it.
  void ChangeFood(float value);
  void ChangeLight(float value);
  void ChangeSan(float value);

  bool HasTownScroll() const;

  void Members(Json::Archive& member);

  HeroList listHeros;
  float food = 0;
  float light = 0;
  float san = 0;

 private:
  void ForEachPermanentWord(const WordVisitor& visit) const override;
  bool IsInForce(const Buff& buff) const override;
};
