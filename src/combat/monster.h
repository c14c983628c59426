// An enemy on a cell of the floor.
#pragma once

#include <memory>
#include <string>

#include "combat/battle_object.h"
#include "combat/map_data.h"
#include "tables/monster_helper.h"

class Monster final : public BattleObject {
 public:
  static int GetRealValue(std::string_view value, std::string_view prop, int level);

  RecordPtr<MonsterHelper::MonsterData> GetMonsterData() const;

  // A ranged monster shoots in the enemy's turn instead of striking back.
  bool IsRanged() const;

  int GetAtkp() const override;
  int GetAtkm() const override;
  int GetDefp() const override;
  int GetDefm() const override;
  int GetHpMax() const override;
  bool IsMonster() const override { return true; }

  // The cell of the current floor that holds this very monster, or null.
  MapData::MapUnit* GetMapUnit() const;

  void Members(Json::Archive& member);

  std::string monsterId;  // Empty stands for no monster.
  int level = 0;
  bool isElite = false;
  bool isBoss = false;

 private:
  void ForEachPermanentWord(const WordVisitor& visit) const override;
};
