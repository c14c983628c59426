// A table file while it is being loaded: its cells by row and column name, and errors that say where.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "tables/csv_util.h"
#include "tables/record.h"
#include "tables/table_error.h"

// The columns that several tables have.
namespace Column {

inline constexpr char kId[] = "序号";
inline constexpr char kMp[] = "魔力";

}  // namespace Column

class TableRow;

class TableSheet {
 public:
  // `subject` is what the log calls the table. Throws TableError when there is no such file.
  TableSheet(std::string file, std::string subject);

  // The index of a column, or -1.
  int GetPropIndex(std::string_view strProp) const;

  // Visits the rows below the header.
  void ForEachRow(const std::function<void(const TableRow&)>& visit) const;

 private:
  friend class TableRow;

  std::string file_;
  std::string subject_;
  CSVUtil::Rows data_;
};

// Every reader throws TableError when the header lacks the column or the row is too short.
class TableRow {
 public:
  TableRow(const TableSheet& sheet, std::size_t index) : sheet_(sheet), index_(index) {}

  const std::string& Text(std::string_view column) const;
  int Int(std::string_view column) const;
  float Float(std::string_view column) const;
  std::vector<std::string> List(std::string_view column) const;
  bool IsYes(std::string_view column) const;
  bool IsNo(std::string_view column) const;

  // Also throws when the stat table lacks the grade.
  const std::string& Grade(std::string_view column) const;

  // The grades that classes, monsters and equipment all have, which is all but that of mana.
  template <class Data>
  void ReadGrades(Data& record) const {
    record.strAtkp = Grade("物攻");
    record.strAtkm = Grade("魔攻");
    record.strDefp = Grade("物防");
    record.strDefm = Grade("魔防");
    record.strHp = Grade("生命");
  }

  // The id, and the names and descriptions.
  void ReadTexts(LocalisedRecord& record) const;

  [[noreturn]] void Fail(std::string_view column, std::string_view reason) const;

 private:
  const TableSheet& sheet_;
  std::size_t index_;
};
