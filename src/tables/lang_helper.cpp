/*
 * Loads the three texts of each key into one table and gives out references into its records,
 * picking the language at each call.
 */
#include "tables/lang_helper.h"

#include "options/game_option.h"
#include "platform/log.h"
#include "tables/table.h"

namespace LangHelper {
namespace {

Table<LangData> dict;

LangData ReadRow(const TableRow& row) {
  // A cell spells a line break as a backslash and an n; this makes it a real one.
  const auto text = [&row](const char* column) { return Util::ReplaceAll(row.Text(column), "\\n", "\n"); };
  LangData texts{.id = row.Text(Column::kId), .zhs = text("简中"), .zht = text("繁中"), .en = text("英文")};
  if (dict.Find(texts.id)) Log::Warning("dunplicate lang id:{}", texts.id);
  return texts;
}

}  // namespace

void Load() { dict.Load("lang.csv", "lang", ReadRow); }

const std::string& GetString(std::string_view langId) {
  // Static, because a reference to it is returned.
  static const std::string kNone;
  if (const RecordPtr<LangData> texts = dict.Find(langId)) {
    return GameOption::Localise(texts->zhs, texts->zht, texts->en);
  }
  Log::Warning("not find word:{}", langId);
  return kNone;
}

// The temporary pointer dies here; the table's own share keeps the record alive.
const LangData* Find(std::string_view langId) { return dict.Find(langId).get(); }

}  // namespace LangHelper
