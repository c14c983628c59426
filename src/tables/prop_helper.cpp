/*
 * Loads curves and grades from the same prop.csv and multiplies one by the other to get a stat.
 */
#include "tables/prop_helper.h"

#include "platform/log.h"
#include "tables/numbers.h"
#include "tables/table.h"

namespace PropHelper {
namespace {

Table<PropData> dictData;

PropData ReadRow(const TableRow& row) {
  PropData prop{.id = row.Text("id")};
  for (const char* stat : Stat::kAll) prop.dict[stat] = row.Text(stat);
  return prop;
}

// The pointer leads into a record that the table keeps alive, so use it before the next Load.
const std::string* FindCell(std::string_view id, std::string_view stat) {
  if (const RecordPtr<PropData> prop = dictData.Find(id)) {
    if (const auto cell = prop->dict.find(stat); cell != prop->dict.end()) return &cell->second;
  }
  Log::Error("prop.csv has no {} for {}", stat, id);
  return nullptr;
}

}  // namespace

void Load() { dictData.Load("prop.csv", "prop", ReadRow); }

RecordPtr<PropData> GetPropData(std::string_view id) { return dictData.Find(id); }

bool IsNoGrade(std::string_view grade) { return grade == "0" || Util::IsBlank(grade); }

int GetStat(std::string_view curve, std::string_view grade, std::string_view stat, int level) {
  // Returns before the lookups, so a stat that is meant to be absent logs no error.
  if (IsNoGrade(grade)) return 0;
  const std::string* curveCell = FindCell(curve, stat);
  const std::string* gradeCell = FindCell(grade, stat);
  if (!curveCell || !gradeCell) return 0;
  // A curve value of 12.5 and a grade of 1.5 give 18.75, hence 18. Results beyond the range of int
  // stop at its ends.
  return Saturating::ToInt(Util::GetRealValueF(*curveCell, level) * Util::C2Float(*gradeCell));
}

}  // namespace PropHelper
