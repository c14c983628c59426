/*
 * Turns the rows of the stage file into shared records and answers lookups by id, with one id
 * diverted to a record kept outside the table. A load runs ReadRow on each row and files the
 * result under its id. The same struct also passes through Members for saving, under key names
 * that are separate from the column names.
 */
#include "tables/stage_helper.h"

#include "options/json.h"
#include "tables/ids.h"
#include "tables/table.h"

namespace StageHelper {
namespace {

Table<StageData> dictData;

// ReadTexts sets the id under which the table stores the record. A missing column or cell throws
// and ends the load, whereas a cell that is no number is only logged and gives -1 as an int or 0
// as a float.
StageData ReadRow(const TableRow& row) {
  StageData stage;
  row.ReadTexts(stage);
  stage.spriteId = row.Text("图片路径");
  stage.subStages = row.List("子关卡");
  stage.width = row.Int("宽度");
  stage.height = row.Int("高度");
  stage.level = row.Int("等级");
  stage.bossCount = row.Int("Boss计数");
  stage.eliteCount = row.Int("精英计数");
  stage.monsterCount = row.Int("小怪计数");
  stage.strMapType = row.Text("地图类型");
  stage.strMonsterInfos = row.Text("怪物");
  stage.strEliteInfos = row.Text("精英");
  stage.strBossInfos = row.Text("boss");
  stage.strInteractions = row.Text("交互物");
  stage.strWinCondition = row.Text("过关条件");
  stage.listWordsPlayer = row.List("玩家词缀");
  stage.listWordsEnemy = row.List("怪物词缀");
  stage.foodCostPerTurn = row.Float("食物消耗");
  stage.lightCostPerTurn = row.Float("光亮消耗");
  stage.sanCostPerTurn = row.Float("精神消耗");
  return stage;
}

}  // namespace

std::shared_ptr<StageData> tempStageData;

// The strings are the keys of the saved form, so a renamed field should keep its string.
void StageData::Members(Json::Archive& member) {
  member("id", id);
  member("name_zhs", name_zhs);
  member("name_zht", name_zht);
  member("name_en", name_en);
  member("desc_zhs", desc_zhs);
  member("desc_zht", desc_zht);
  member("desc_en", desc_en);
  member("spriteId", spriteId);
  member("subStages", subStages);
  member("width", width);
  member("height", height);
  member("level", level);
  member("bossCount", bossCount);
  member("eliteCount", eliteCount);
  member("monsterCount", monsterCount);
  member("interactionCount", interactionCount);
  member("strMapType", strMapType);
  member("strMonsterInfos", strMonsterInfos);
  member("strEliteInfos", strEliteInfos);
  member("strBossInfos", strBossInfos);
  member("strInteractions", strInteractions);
  member("strWinCondition", strWinCondition);
  member("listWordsPlayer", listWordsPlayer);
  member("listWordsEnemy", listWordsEnemy);
  member("foodCostPerTurn", foodCostPerTurn);
  member("lightCostPerTurn", lightCostPerTurn);
  member("sanCostPerTurn", sanCostPerTurn);
}

void Load() { dictData.Load("stages.csv", "stage", ReadRow); }

RecordPtr<StageData> GetStageData(std::string_view id) {
  // Before a floor has been generated the pointer is null, which callers see just like a miss.
  return id == StageId::kEndlessText ? tempStageData : dictData.Find(id);
}

// The temporary string lives until the call has returned, so the view into it stays valid.
RecordPtr<StageData> GetStageData(int id) { return GetStageData(std::to_string(id)); }

std::vector<std::string> GetAllDictDataKeys() { return dictData.Ids(); }

}  // namespace StageHelper
