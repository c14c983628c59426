/*
 * Turns the rows of monsters.csv into records and finds them by id, sharing its role names with
 * the hero classes.
 */
#include "tables/monster_helper.h"

#include "tables/table.h"

namespace MonsterHelper {
namespace {

Table<MonsterData> dictData;

MonsterData ReadRow(const TableRow& row) {
  MonsterData monster;
  monster.id = row.Text(Column::kId);
  monster.name = row.Text("名称");
  monster.desc = row.Text("描述");
  monster.spriteId = row.Text("图片路径");
  row.ReadGrades(monster);
  monster.strDropNormal = row.Text("普通掉落");
  monster.strDropElite = row.Text("精英掉落");
  monster.strDropBoss = row.Text("Boss掉落");
  // A blank or unknown role becomes melee, not the tank that the field starts with.
  monster.majorType = MajorHelper::GetMajorTypeByName(row.Text("类型"));
  monster.listWords = row.List("词缀");
  monster.isInfinate = row.IsYes("无尽是否出现");
  monster.isBigBoss = row.IsYes("是否大boss");
  return monster;
}

}  // namespace

void Load() { dictData.Load("monsters.csv", "monster", ReadRow); }

// A miss gives null and, unlike the interaction table's lookup, writes no log entry here.
RecordPtr<MonsterData> GetMonsterData(std::string_view id) { return dictData.Find(id); }

std::vector<std::string> GetAllDictDataKeys() { return dictData.Ids(); }

}  // namespace MonsterHelper
