/*
 * Turns a running expedition into JSON and builds it again, checking that nothing is lost, that
 * damaged input is refused whole, and that the numbers let in can be played on. The fixture fills
 * the game once; `Written` captures it, a test edits the JSON or sends it through the save file,
 * and `Read` gives a snapshot that changes the game only once `Restore` is called. The state lives
 * in globals such as `SceneTransfer`, `Stage::currentStage` and `Team::main`, so after a restore
 * the fixture's `team` and `wolf` still point at the earlier units.
 */
#include "combat/battle_data.h"

#include <nlohmann/json.hpp>

#include "combat/combat_fixture.h"
#include "combat/endless_floor.h"
#include "combat/scene_transfer.h"
#include "economy/game_data.h"

namespace {

using Json::Value;

class Snapshots : public CombatTest {
 protected:
  // An expedition on stage 3, with something in every kind of field.
  Snapshots() {
    // The rows must be in the tables and loaded before the loot, buffs and equipment below name
    // them.
    tables.Add("stages", "3");
    tables.Add("skills", "火把", {{"次数", "3"}});
    tables.Add("equipments", "火炬", {{"附加技能", "火把-2"}});
    Reload();
    SceneTransfer::stageId = 3;
    SceneTransfer::fameChange = 12.5f;
    SceneTransfer::moneyTakeBack = 340;
    // 金属 comes twice with another item between, so the counts must be merged in the order of first
    // finding: 金属:5|火炬:1.
    SceneTransfer::Loot("金属", 3);
    SceneTransfer::Loot("火炬", 1);
    SceneTransfer::Loot("金属", 2);
    Stage& floor = *Stage::currentStage;
    floor.stageId = "3";
    floor.listPlayerStageWords = {"魔光-1"};
    floor.listMonsterStageWords = {"坚硬-2"};
    floor.monsterCount = 1;
    PlaceObject(0, 0, "泉水", FogState::opened);
    Cell(0, 0).interaction->interactionState = Interaction::InteractionState::afterinter;
    Cell(1, 0).watch = Cell(2, 0).detect = true;
    wolf->isElite = true;
    wolf->AddBuff({5, "流血-2"});
    tank->name = "欧阳锡";
    // Index 1 is the 消耗品 slot of the class. The item goes on before `GenSkillList`, which takes
    // from it the skill 火把-2 with its 3 casts.
    tank->listEquipments[1] = "火炬";
    tank->listAdditionWords = {"闪避-1"};
    tank->GenSkillList();
    team->AddBuff({9, "再生-3"});
    // Neither value is a short decimal number, so a writer that rounds is caught. Food slightly
    // below zero also has to be accepted on reading.
    team->food = -0.1f;
    team->light = 100.0f / 3;
  }

  static Value Written() { return BattleData::Capture(2, 7).ToJson().Get(); }
  // Goes through text, so that the edits of a test reach the reader as a file would bring them.
  // `Parse` gets the output of `dump`, hence its result is used without a check.
  static std::optional<BattleData> Read(const Value& json) {
    return BattleData::FromJson(*Json::Document::Parse(json.dump()));
  }

  // Saves, forgets the expedition, and takes it up again from the file.
  static void PassThroughTheSaveFile() {
    GameData::main->battleData = BattleData::Capture(2, 7).ToJson();
    GameData::main->inbattle = true;
    ASSERT_TRUE(GameData::Save());
    // The fresh `GameData`, the cleared stage record and the restored default snapshot wipe the
    // old expedition, so whatever matches afterwards has come from the file.
    GameData::main = std::make_unique<GameData>();
    StageHelper::tempStageData = nullptr;
    BattleData().Restore();
    GameData::Load();
    const auto snapshot = BattleData::FromJson(GameData::main->battleData);
    ASSERT_TRUE(snapshot);
    EXPECT_EQ(snapshot->floorIndex, 2);
    EXPECT_EQ(snapshot->totalLeftEnemy, 7);
    snapshot->Restore();
  }

  static std::string Keys(const Value& object) {
    std::string keys;
    for (const auto& member : object.items()) keys += (keys.empty() ? "" : " ") + member.key();
    return keys;
  }
};

TEST_F(Snapshots, KeepTheirMembersInOrder) {
  Value json = Written();
  const std::string unit = "hp mp listAdditionWords listBuffs ";
  Value& hero = json["team"]["listHeros"][0];
  Value& cells = json["stage"]["mapData"]["listData"];
  EXPECT_EQ(
      Keys(json),
      "stageId floorIndex fameChange moneyTakeBack strItemTakeBack totalLeftEnemy team stage stageData ending won "
      "firstClear nearDeath turnOwed");
  EXPECT_EQ(Keys(json["team"]), unit + "listHeros food light san");
  EXPECT_EQ(Keys(hero), unit + "id name level majorId listEquipments listSkills");
  EXPECT_EQ(hero["listSkills"].dump(), R"([{"skillId":"火把-2","leftCoolDown":0,"leftCastTimes":3,"equipId":"火炬"}])");
  EXPECT_EQ(json["team"]["listBuffs"].dump(), R"([{"lastTurns":9,"wordId":"再生-3"}])");
  EXPECT_EQ(
      Keys(json["stage"]),
      "stageId mapData listPlayerStageWords listMonsterStageWords bossCount eliteCount monsterCount interactionCount");
  EXPECT_EQ(Keys(json["stage"]["mapData"]), "width height startX startY listData");
  EXPECT_EQ(Keys(cells[0]), "x y monster interaction fogState watch detect");
  EXPECT_EQ(Keys(cells[0]["interaction"]), "id interactionId interactionState");
  // The wolf stands at (2, 2) of a floor five cells wide: 2 * 5 + 2 = 12.
  EXPECT_EQ(Keys(cells[12]["monster"]), unit + "monsterId level isElite isBoss");
  EXPECT_EQ(json["strItemTakeBack"], "金属:5|火炬:1");
  // Stage 3 has a row in the tables, so its record is not written out; an endless floor has to
  // bring its own.
  EXPECT_TRUE(json["stageData"].is_null());
  for (const Value* id : {&hero["id"], &cells[0]["interaction"]["id"]}) {
    EXPECT_THAT(id->get<std::string>(), testing::MatchesRegex("[0-9a-f]{32}"));
  }
}

// A snapshot of an older version has no ending and no pending question: its floor is taken up as it stood.
TEST_F(Snapshots, ASnapshotWithoutAnEndingReadsAsARunGoingOn) {
  Value json = Written();
  // The ending is set and read back first, which shows that the reader looks at it. After the
  // erase, an empty ending can only be the default.
  json["ending"] = "wd_win";
  json["won"] = json["nearDeath"] = true;
  ASSERT_EQ(Read(json)->ending, "wd_win");
  for (const char* member : {"ending", "won", "firstClear", "nearDeath", "turnOwed"}) json.erase(member);
  const std::optional<BattleData> snapshot = Read(json);
  ASSERT_TRUE(snapshot);
  EXPECT_EQ(snapshot->ending, "");
  EXPECT_FALSE(snapshot->won || snapshot->firstClear || snapshot->nearDeath || snapshot->turnOwed);
}

TEST_F(Snapshots, AFloorAndItsPartyComeBackUnchanged) {
  const Value before = Written();
  PassThroughTheSaveFile();
  // A different `Team` object proves that the party was rebuilt, so the next line does not compare
  // the old one with itself. That comparison covers the ids too: they must come back, not be made
  // anew.
  ASSERT_NE(Team::main, team);
  EXPECT_EQ(Written(), before);
  EXPECT_EQ(Team::main->light, team->light);
}

TEST_F(Snapshots, AnEndlessFloorBringsItsRecord) {
  // Seeded before the floor is generated, so that the name expected below stays the same from run
  // to run.
  UseSeededDice();
  SceneTransfer::stageId = 9999;
  Stage::currentStage->FromStageData(*EndlessFloor::Generate(2));
  Value before = Written();
  PassThroughTheSaveFile();
  EXPECT_EQ(Written(), before);
  EXPECT_EQ(Stage::currentStage->GetStageData()->name_en, "vorlax hub");
  // The record is checked along with the rest: one cost out of range makes the whole snapshot
  // unreadable.
  before["stageData"]["foodCostPerTurn"] = 1e30;
  EXPECT_FALSE(Read(before));
}

TEST_F(Snapshots, AnEmptyRecordOnACellIsNothing) {
  Value json = Written();
  Value& cell = json["stage"]["mapData"]["listData"][1];
  // An empty id stands for no monster or object, unlike an unknown id, which is refused.
  cell["monster"] = {{"monsterId", ""}};
  cell["interaction"] = {{"interactionId", ""}};
  const auto snapshot = Read(json);
  ASSERT_TRUE(snapshot);
  EXPECT_TRUE(snapshot->stage->mapData.listData[1].IsEmpty());
}

TEST_F(Snapshots, DamageIsReportedAndTouchesNothing) {
  const std::string hero = "/team/listHeros/0";
  const std::string cells = "/stage/mapData/listData";
  // Each case replaces one value of a sound snapshot; the path "" replaces the whole document.
  // Besides wrong types and unknown ids there are values that contradict others: stage 9999
  // without its record, a width of 6 for 25 cells, a start at x 5 where the last column is 4, or
  // an object on cell 12, where the wolf already stands.
  const std::pair<std::string, Value> cases[] = {
      {"", Value::array()},
      {"", nullptr},
      {"/stageId", 4},
      {"/stageId", 9999},
      {"/floorIndex", -1},
      {"/moneyTakeBack", "many"},
      {"/strItemTakeBack", "没有:1"},
      {"/strItemTakeBack", "金属:x"},
      {"/team", nullptr},
      {"/team/light", 101},
      {"/team/food", -1e38},
      {"/team/listHeros", Value::array()},
      {"/team/listBuffs/0/wordId", "没有-1"},
      {"/team/listBuffs/0/wordId", "再生-2000000000"},
      {hero, nullptr},
      {hero + "/majorId", "没有"},
      {hero + "/level", 1e12},
      {hero + "/listEquipments", Value::array()},
      {hero + "/listEquipments/0", "没有"},
      {hero + "/listSkills/0/skillId", "没有-1"},
      {hero + "/listSkills/0/skillId", "火把-2000000000"},
      {hero + "/listSkills/0/leftCastTimes", -2},
      {"/stage", nullptr},
      {"/stage/stageId", "9999"},
      {"/stage/bossCount", 26},
      {"/stage/listMonsterStageWords/0", "没有"},
      {"/stage/mapData/width", 6},
      {"/stage/mapData/height", 2000000000},
      {"/stage/mapData/startX", 5},
      {cells + "/0/fogState", 0},
      {cells + "/1/fogState", 3},
      {cells + "/1/x", 2},
      {cells + "/0/interaction/interactionId", "没有"},
      {cells + "/0/interaction/interactionState", 2},
      {cells + "/12/monster/monsterId", "没有"},
      {cells + "/12/interaction", {{"interactionId", "泉水"}}},
  };
  const Value sound = Written();
  ASSERT_TRUE(Read(sound));
  for (const auto& [path, value] : cases) {
    Value damaged = sound;
    // `at` throws for a path that does not exist, so a renamed member fails the test instead of
    // being added beside the real one.
    damaged.at(Value::json_pointer(path)) = value;
    EXPECT_FALSE(Read(damaged)) << path << " = " << value;
  }
  // One report for each refused snapshot, and none for the sound one read before the loop.
  EXPECT_EQ(log.Count("cannot be resumed"), static_cast<int>(std::size(cases)));
  EXPECT_EQ(Written(), sound);
}

// Whatever number gets past the check must not overflow a rule: the sanitizers would stop the test.
TEST_F(Snapshots, AnyNumberThatIsAcceptedCanBePlayedOn) {
  const Value sound = Written();
  // Maps the path of each leaf to its value. It needs a name of its own, because `items()` only
  // refers to the object it walks over.
  const Value leaves = sound.flatten();
  int played = 0;
  for (const auto& leaf : leaves.items()) {
    if (!leaf.value().is_number()) continue;
    for (const double number : {-1e18, -1e6, 1e6, 1e18}) {
      Value json = sound;
      json.at(Value::json_pointer(leaf.key())) = static_cast<std::int64_t>(number);
      const auto snapshot = Read(json);
      // A refusal is a valid answer here; only the numbers that are accepted go on to be played.
      if (!snapshot) continue;
      snapshot->Restore();
      // Taken from the globals, since each `Restore` puts new units in place of the fixture's.
      Hero& hero = *Team::main->listHeros[0];
      Monster& monster = *Cell(2, 2).monster;
      Fight::DoFight(*Team::main, monster);
      Fight::CastSkill(hero, *hero.listSkills[0], nullptr);
      for (BattleObject* unit : std::initializer_list<BattleObject*>{&hero, &monster, Team::main.get()}) {
        Buff::TickAll(*unit);
        Buff::CountDown(*unit);
      }
      ++played;
    }
  }
  // Keeps the test from passing with nothing played, as it would if the reader refused every
  // changed number.
  EXPECT_GT(played, 40);
}

}  // namespace
