/*
 * Turns the rows of majors.csv into records and answers by id, by role or with the full list. Only
 * the choice by role looks at the player's progress.
 */
#include "tables/major_helper.h"

#include "tables/enum_names.h"
#include "tables/player_progress.h"
#include "tables/table.h"

namespace MajorHelper {
namespace {

// In the order of MajorType, since the position links a name to its value: the second, at index 1,
// is melee.
constexpr std::string_view kRoleNames[] = {"坦克", "近战", "远程", "治疗"};

Table<MajorData> dictData;

MajorData ReadRow(const TableRow& row) {
  MajorData major;
  row.ReadTexts(major);
  major.level = row.Int("等级");
  major.spriteId = row.Text("图片路径");
  row.ReadGrades(major);
  // Read apart from the other grades: MonsterData, which ReadGrades also fills, has no such field.
  major.strMp = row.Grade(Column::kMp);
  major.unlockStage = row.Int("解锁关卡");
  major.listEquipmentSlots = row.List("装备位");
  major.majorType = GetMajorTypeByName(row.Text("类型"));
  major.listSkills = row.List("技能");
  major.listWords = row.List("词缀");
  major.listPreMajor = row.List("前置职业");
  return major;
}

}  // namespace

void Load() { dictData.Load("majors.csv", "major", ReadRow, EmptyIds::skip); }

RecordPtr<MajorData> GetMajorData(std::string_view id) { return dictData.Find(id); }

MajorType GetMajorTypeByName(std::string_view str) { return EnumByName(kRoleNames, str, MajorType::melee); }

std::string GetMajorTypeName(MajorType mt) { return NameOfEnum(kRoleNames, mt); }

std::vector<std::string> GetMajorIdByType(std::string_view type) {
  const int stageDone = PlayerProgress::Current().StageDone();
  // An empty type also comes out as melee here, which is why the filter tests type.empty() first.
  // An unknown text lists the melee classes.
  const MajorType role = GetMajorTypeByName(type);
  return dictData.IdsWhere([&](const MajorData& major) {
    // With stage 2 done, a class with unlockStage 2 is open and one with 3 is not; -1 is open from
    // the start.
    const bool isOpen = major.unlockStage == -1 || major.unlockStage <= stageDone;
    return isOpen && (type.empty() || major.majorType == role);
  });
}

std::vector<std::string> GetAllMajors() { return dictData.Ids(); }

std::vector<std::string> GetAllDictDataKeys() { return dictData.Ids(); }

}  // namespace MajorHelper
