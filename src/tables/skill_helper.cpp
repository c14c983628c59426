/*
 * Loads skills with their formulas as text, and derives a record with worked-out numbers when a
 * levelled id is asked for.
 */
#include "tables/skill_helper.h"

#include <algorithm>
#include <utility>

#include "platform/log.h"
#include "tables/enum_names.h"
#include "tables/table.h"

namespace SkillHelper {
namespace {

// In the order of SkillTarget, as the position gives the value.
constexpr std::string_view kTargetNames[] = {"无目标", "近战", "远程"};

Table<SkillData> dictData;

SkillData ReadRow(const TableRow& row) {
  SkillData skill;
  skill.Read(row);
  skill.spriteId = row.Text("图片路径");
  skill.skillTarget = GetSkillTargetByName(row.Text("目标"));
  skill.strCoolDown = row.Text("冷却");
  skill.strCastTimes = row.Text("次数");
  skill.strCostMp = row.Text("消耗");
  return skill;
}

// Works on its own copy, so the table record keeps its formulas for other levels. Each exchange
// empties the copy's formula as its number is worked out.
SkillData AtLevel(SkillData skill, std::string_view id, int level) {
  skill.SetLevel(id, level);
  skill.coolDown = Util::GetRealValue(std::exchange(skill.strCoolDown, {}), level);
  skill.castTimes = Util::GetRealValue(std::exchange(skill.strCastTimes, {}), level);
  // A formula that gives -5 costs 0. The cast count has no such floor, because -1 means unlimited.
  skill.costMp = std::max(0, Util::GetRealValue(std::exchange(skill.strCostMp, {}), level));
  return skill;
}

}  // namespace

void Load() { dictData.Load("skills.csv", "skill", ReadRow); }

RecordPtr<SkillData> GetSkillData(std::string_view id) {
  RecordPtr<SkillData> skill = dictData.FindOrDerive(id, AtLevel);
  if (!skill) Log::Info("cannot find skill {}", id);
  return skill;
}

std::vector<std::string> GetAllDictDataKeys() { return dictData.Ids(); }

SkillTarget GetSkillTargetByName(std::string_view str) { return EnumByName(kTargetNames, str, SkillTarget::none); }

std::string GetSkillTargetName(SkillTarget st) { return NameOfEnum(kTargetNames, st); }

}  // namespace SkillHelper
