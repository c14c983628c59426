/*
 * Walks a battle snapshot from its loose numbers down through the team, its heroes, the floor and
 * its cells, and yields a text for the first thing that cannot be right. The constructor of
 * Inspection runs the checks, and FindSnapshotFault then reads the text back. Every check ends in
 * Require, directly or through Range, and only the earliest failure is kept. Later checks still
 * run after a failure, so a step that depends on an earlier one has to be guarded by its result,
 * as with a null team or a grid of the wrong size.
 */
#include "combat/snapshot_check.h"

#include <algorithm>
#include <limits>

#include "combat/battle_data.h"
#include "combat/interaction.h"
#include "combat/monster.h"
#include "tables/equipment_helper.h"
#include "tables/ids.h"
#include "tables/res_helper.h"
#include "tables/util.h"
#include "tables/word_helper.h"

namespace {

// No level, count of turns, floor number or supply of a real game comes near this.
constexpr int kWild = WordFilter::kMaxLevel;
// As the upper bound of an int it cannot fail, so it leaves just the lower bound in force.
constexpr int kAnyInt = std::numeric_limits<int>::max();

// The gain dialogs that an ending can wait at, by their text key.
struct EndingKind {
  std::string_view key;
  bool won;      // A stage reward follows its OK.
  bool endless;  // It ends an endless run, and only such a run.
};

// CheckEnding holds both flags against the snapshot. Example: "wd_gameover1" has `endless` false,
// so a snapshot that waits at it with stageId kEndless is a fault.
constexpr EndingKind kEndings[] = {
    {"wd_win", true, false},          {"wd_gameover1", false, false},   {"wd_chetui", false, false},
    {"wd_daily_sign_up", true, true}, {"wd_finish_battle", true, true},
};

class Inspection {
 public:
  // The order of the calls decides which of several faults is reported. A missing team does not
  // stop the floor from being checked, but a missing floor ends the inspection, as everything
  // after it reads `stage`.
  explicit Inspection(const BattleData& snapshot) {
    Range("floorIndex", snapshot.floorIndex, 0, kWild);
    Range("fameChange", snapshot.fameChange, -kWild, kWild);
    Range("moneyTakeBack", snapshot.moneyTakeBack, 0, kAnyInt);
    Range("totalLeftEnemy", snapshot.totalLeftEnemy, 0, kWild);
    CheckTake(snapshot.strItemTakeBack);
    CheckEnding(snapshot);
    if (Require(snapshot.team != nullptr, "no team")) CheckTeam(*snapshot.team);
    if (!Require(snapshot.stage != nullptr, "no floor")) return;
    CheckFloor(*snapshot.stage);
    // An endless floor is judged by the record that the snapshot carries, any other by the tables.
    // The snapshot and the floor each have a stage id of their own, so both are looked up.
    if (snapshot.stageId == StageId::kEndless) {
      CheckEndlessRecord(snapshot);
    } else {
      CheckTableStage(std::to_string(snapshot.stageId));
      CheckTableStage(snapshot.stage->stageId);
    }
  }

  const std::string& Fault() const { return fault_; }

 private:
  // Returns `holds` even when an earlier fault is already kept, so callers can use the result as a
  // guard at any time. An empty `fault_` means that nothing has failed, so the text passed in must
  // never be empty.
  bool Require(bool holds, std::string_view fault, std::string_view subject = "") {
    if (!holds && fault_.empty()) fault_.append(fault).append(subject);
    return holds;
  }

  // Written so that NaN fails.
  bool Range(const char* field, double value, double lowest, double highest) {
    // Both ends are allowed. A double holds every 32-bit int exactly, so comparing with kAnyInt
    // loses nothing.
    return Require(value >= lowest && value <= highest, "impossible ", field);
  }

  void CheckLevelOf(std::string_view id) {
    // An id without a written level passes. A level that passes here is one that WordFilter uses
    // as it stands, because kWild is the bound at which it cuts levels off.
    if (Util::HasLevel(id)) Range("level in an id", Util::C2Int(Util::Piece(id, '-', 1), true, -1), 0, kWild);
  }

  void CheckWord(const std::string& id) {
    // An empty id is no fault: Team does not count a buff without a word as in force, and it
    // visits only the non-empty ids of its lists.
    if (id.empty()) return;
    Require(WordHelper::GetWordData(Util::BaseId(id)) != nullptr, "unknown word ", id);
    CheckLevelOf(id);
  }

  void CheckWords(const std::vector<std::string>& ids) {
    for (const std::string& id : ids) CheckWord(id);
  }

  void CheckTake(const std::string& text) {
    for (const auto& [id, count] : Util::String2DictInt(text)) {
      // Currencies are accepted by their id alone; anything else has to be found in one of the two
      // tables.
      const bool isCurrency = id == Res::kMoney || id == Res::kTicket || id == Res::kFame;
      Require(isCurrency || ResHelper::Has(id) || EquipmentHelper::GetEquipmentData(id), "unknown item ", id);
      Range("count of an item", count, 0, kAnyInt);
    }
  }

  // An ending pays out on its OK: a stage reward after a win, the stage's first-clear rewards. One whose flags do not
  // match the ending would pay what the ending never gave.
  void CheckEnding(const BattleData& snapshot) {
    // No ending is being waited at, so `won` and `firstClear` are not looked at.
    if (snapshot.ending.empty()) return;
    const auto* kind = std::ranges::find(kEndings, std::string_view(snapshot.ending), &EndingKind::key);
    // Without a match `kind` points past the end of the table and must not be read.
    if (!Require(kind != std::end(kEndings), "unknown ending ", snapshot.ending)) return;
    Require(kind->endless == (snapshot.stageId == StageId::kEndless), "an ending of another stage: ", kind->key);
    Require(kind->won == snapshot.won, "a win that is no win: ", kind->key);
    // "wd_finish_battle" counts as a win, yet together with `firstClear` it is still a fault.
    Require(!snapshot.firstClear || kind->key == "wd_win", "a first clear that is no win: ", kind->key);
  }

  // The part that heroes, monsters and the team itself have in common.
  void CheckUnit(const BattleObject& unit) {
    Range("mp", unit.mp, 0, kAnyInt);
    CheckWords(unit.listAdditionWords);
    for (const Buff& buff : unit.listBuffs) {
      CheckWord(buff.wordId);
      Range("lastTurns", buff.lastTurns, -kWild, kWild);
    }
  }

  void CheckSkill(const Skill& skill) {
    Require(SkillHelper::GetSkillData(Util::BaseId(skill.skillId)) != nullptr, "unknown skill ", skill.skillId);
    CheckLevelOf(skill.skillId);
    Range("leftCoolDown", skill.leftCoolDown, -kWild, kWild);
    Range("leftCastTimes", skill.leftCastTimes, -1, kWild);
  }

  void CheckHero(const Hero& hero) {
    CheckUnit(hero);
    Range("level of a hero", hero.level, 1, kWild);
    // The slots can be compared only when the class is known; an unknown class is reported and the
    // comparison skipped.
    if (const auto major = hero.GetMajorData(); Require(major != nullptr, "unknown class ", hero.majorId)) {
      Require(hero.listEquipments.size() == major->listEquipmentSlots.size(), "wrong slots for ", hero.majorId);
    }
    // The list needs one entry for each slot of the class, so a bare slot is an empty id and not a
    // shorter list.
    for (const std::string& id : hero.listEquipments) {
      CheckLevelOf(id);
      Require(id.empty() || EquipmentHelper::GetEquipmentData(id), "unknown equipment ", id);
    }
    for (const auto& skill : hero.listSkills) CheckSkill(*skill);
  }

  void CheckTeam(const Team& team) {
    CheckUnit(team);
    Require(team.listHeros.size() == Team::kSize, "not a party of four");
    for (const auto& hero : team.listHeros) CheckHero(*hero);
    // The lower bounds follow Team: ChangeFood and ChangeSan cap only the top and can go below 0,
    // while ChangeLight stops at 0.
    Range("food", team.food, -kWild, Team::GetFoodMax());
    Range("light", team.light, 0, Team::GetLightMax());
    Range("san", team.san, -kWild, Team::GetSanMax());
  }

  void CheckCell(const MapData::MapUnit& cell) {
    // A number read into an enum can be one that no enumerator has, hence the comparison as int.
    Range("fogState", static_cast<int>(cell.fogState), 0, static_cast<int>(FogState::opened));
    // Populator takes a cell off its free list once it is used, so a floor it laid out has no cell
    // with both.
    Require(!cell.HasMonster() || !cell.HasInteraction(), "a monster on an interaction");
    if (cell.HasMonster()) {
      Require(cell.monster->GetMonsterData() != nullptr, "unknown monster ", cell.monster->monsterId);
      Range("level of a monster", cell.monster->level, 0, kWild);
      CheckUnit(*cell.monster);
    }
    if (cell.HasInteraction()) {
      const Interaction& object = *cell.interaction;
      Require(object.GetInteractionData() != nullptr, "unknown interaction ", object.interactionId);
      Range("interactionState", static_cast<int>(object.interactionState), 0,
            static_cast<int>(Interaction::InteractionState::afterinter));
    }
  }

  void CheckGrid(const MapData& map) {
    // The sides come first: with both between 1 and kMaxSide the division by the width below is
    // defined. The number of cells comes next, since the positions mean nothing in a list of
    // another length.
    if (!Range("width", map.width, 1, MapData::kMaxSide) || !Range("height", map.height, 1, MapData::kMaxSide)) return;
    if (!Require(std::ssize(map.listData) == map.width * map.height, "the cells do not fill the grid")) return;
    Range("startX", map.startX, 0, map.width - 1);
    Range("startY", map.startY, 0, map.height - 1);
    for (int index = 0; const MapData::MapUnit& cell : map.listData) {
      // Cells lie row by row. Example: at width 5, index 7 has to be x = 7 % 5 = 2 and y = 7 / 5 =
      // 1.
      Require(cell.x == index % map.width && cell.y == index / map.width, "a cell is out of place");
      CheckCell(cell);
      ++index;
    }
    // OpenStart opens the starting cell, so a floor that has been laid out has at least one.
    Require(std::ranges::count(map.listData, FogState::opened, &MapData::MapUnit::fogState) > 0, "no cell is opened");
  }

  void CheckFloor(const Stage& floor) {
    CheckGrid(floor.mapData);
    CheckWords(floor.listPlayerStageWords);
    CheckWords(floor.listMonsterStageWords);
    // No target can exceed what the grid can hold: 26 monsters on 5 x 5 cells are a fault. A count
    // below 0 passes, as CheckExit treats it like 0. If CheckGrid has failed, this size may be
    // meaningless, but the earlier fault is the one kept.
    const int cells = static_cast<int>(floor.mapData.listData.size());
    for (const int count : {floor.bossCount, floor.eliteCount, floor.monsterCount, floor.interactionCount}) {
      Range("count of targets", count, -kWild, cells);
    }
  }

  void CheckTableStage(const std::string& id) {
    // The endless id is refused here, so an ordinary stage cannot carry an endless floor.
    Require(id != StageId::kEndlessText && StageHelper::GetStageData(id), "unknown stage ", id);
  }

  void CheckEndlessRecord(const BattleData& snapshot) {
    if (!Require(snapshot.stageData != nullptr, "no record of the endless floor")) return;
    const StageHelper::StageData& record = *snapshot.stageData;
    // The record and the floor must both bear the endless id; either one alone would mix two kinds
    // of stage.
    Require(record.id == StageId::kEndlessText && snapshot.stage->stageId == record.id, "not an endless floor");
    Range("level of the floor", record.level, 1, kWild);
    for (const float cost : {record.foodCostPerTurn, record.lightCostPerTurn, record.sanCostPerTurn}) {
      Range("cost of a turn", cost, 0, kWild);
    }
  }

  std::string fault_;
};

}  // namespace

// Fault() refers into the temporary Inspection, which is gone after this statement, so the text
// has to be returned by value.
std::string FindSnapshotFault(const BattleData& snapshot) { return Inspection(snapshot).Fault(); }
