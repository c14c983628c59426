// The frame that the tables share: records by id, in the order of their file.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tables/dict.h"
#include "tables/record.h"
#include "tables/table_sheet.h"
#include "tables/util.h"

enum class EmptyIds { keep, skip };

template <class Data>
class Table {
 public:
  // Replaces every record, derived ones included, by what `readRow` makes of each row.
  template <class ReadRow>
  void Load(const char* file, const char* subject, ReadRow readRow, EmptyIds emptyIds = EmptyIds::keep) {
    records_.clear();
    TableSheet(file, subject).ForEachRow([&](const TableRow& row) {
      if (emptyIds == EmptyIds::keep || !row.Text(Column::kId).empty()) Store(readRow(row));
    });
  }

  // A record that replaces another keeps its place in the order.
  RecordPtr<Data> Store(Data data) {
    RecordPtr<Data> record = std::make_shared<const Data>(std::move(data));
    return records_[record->id] = record;
  }

  RecordPtr<Data> Find(std::string_view id) const { return ValueOr(records_, id); }

  std::vector<std::string> Ids() const { return KeysOf(records_); }

  template <class Predicate>
  std::vector<std::string> IdsWhere(Predicate matches) const {
    std::vector<std::string> ids;
    for (const auto& [id, record] : records_) {
      if (matches(*record)) ids.push_back(id);
    }
    return ids;
  }

  // Without the levelled and quality ids.
  std::vector<std::string> PlainIds() const {
    return IdsWhere([](const Data& record) { return !Util::HasLevel(record.id); });
  }

  // The first lookup of a levelled or quality id keeps what derive(base record, id, level) makes of it.
  template <class Derive>
  RecordPtr<Data> FindOrDerive(std::string_view id, Derive derive) {
    if (RecordPtr<Data> known = Find(id)) return known;
    const int level = Util::LevelOf(id);
    const RecordPtr<Data> base = Find(Util::BaseId(id));
    return base ? Store(derive(*base, id, level)) : nullptr;
  }

 private:
  Dict<RecordPtr<Data>> records_;
};
