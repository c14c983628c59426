/*
 * Reads a whole CSV file into memory and passes its rows to a loader, which picks cells by column
 * name. The typed readers all go through TableRow::Text, where a missing column or cell becomes a
 * TableError. A row is only a reference to its sheet and an index, so neither it nor the texts it
 * returns by reference may outlive the sheet.
 */
#include "tables/table_sheet.h"

#include <algorithm>
#include <utility>

#include "platform/log.h"
#include "tables/prop_helper.h"
#include "tables/util.h"

TableSheet::TableSheet(std::string file, std::string subject) : file_(std::move(file)), subject_(std::move(subject)) {
  std::optional<CSVUtil::Rows> rows = CSVUtil::Read(file_);
  if (!rows) throw TableError(file_ + ": the table is missing");
  data_ = std::move(*rows);
}

int TableSheet::GetPropIndex(std::string_view strProp) const {
  if (data_.empty()) {
    Log::Error("no {} data", subject_);
    return -1;
  }
  const CSVUtil::Row& header = data_.front();
  // Only the wanted name is trimmed here; header cells are compared as stored, and the first of
  // two equal ones wins.
  const auto found = std::find(header.begin(), header.end(), Util::Trim(strProp));
  if (found != header.end()) return static_cast<int>(found - header.begin());
  Log::Error("no prop :{}", strProp);
  return -1;
}

void TableSheet::ForEachRow(const std::function<void(const TableRow&)>& visit) const {
  // Index 0 is the header, so an empty file or a lone header visits nothing.
  for (std::size_t i = 1; i < data_.size(); ++i) visit(TableRow(*this, i));
}

const std::string& TableRow::Text(std::string_view column) const {
  const int at = sheet_.GetPropIndex(column);
  if (at < 0) Fail(column, "the header has no such column");
  const CSVUtil::Row& cells = sheet_.data_[index_];
  if (at >= std::ssize(cells)) Fail(column, "the row is too short");
  return cells[at];
}

int TableRow::Int(std::string_view column) const { return Util::C2Int(Text(column)); }

float TableRow::Float(std::string_view column) const { return Util::C2Float(Text(column)); }

std::vector<std::string> TableRow::List(std::string_view column) const { return Util::String2List(Text(column)); }

// This and IsNo are both false for a blank or any other text, so the choice between them sets a
// column's default.
bool TableRow::IsYes(std::string_view column) const { return Text(column) == "是"; }

bool TableRow::IsNo(std::string_view column) const { return Text(column) == "否"; }

const std::string& TableRow::Grade(std::string_view column) const {
  const std::string& grade = Text(column);
  // This looks into the stat table, which must therefore be loaded before any table with grades.
  if (!PropHelper::IsNoGrade(grade) && !PropHelper::GetPropData(grade)) Fail(column, "unknown grade " + grade);
  return grade;
}

void TableRow::ReadTexts(LocalisedRecord& record) const {
  record.id = Text(Column::kId);
  record.name_zhs = Text("名称");
  record.name_zht = Text("名称_zht");
  record.name_en = Text("名称_en");
  record.desc_zhs = Text("描述");
  record.desc_zht = Text("描述_zht");
  record.desc_en = Text("描述_en");
}

void TableRow::Fail(std::string_view column, std::string_view reason) const {
  // The index counts the header as 0, so the first row below it is reported as row 2.
  throw TableError(fmt::format("{}, row {}, column {}: {}", sheet_.file_, index_ + 1, column, reason));
}
