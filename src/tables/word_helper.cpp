/*
 * Loads affix rows into a table and serves them by id. A levelled id that the table lacks is made
 * from its base record on first lookup and kept until the next load.
 */
#include "tables/word_helper.h"

#include "platform/log.h"
#include "tables/table.h"

namespace WordHelper {
namespace {

Table<WordData> dictData;

WordData ReadRow(const TableRow& row) {
  WordData word;
  word.Read(row);
  word.strColor = row.Text("颜色");
  word.isBorn = row.IsYes("可否自带");
  // Any text other than the expected one leaves isBorn false but isAutoAdjust true.
  word.isAutoAdjust = !row.IsNo("是否自动调整");
  return word;
}

// `word` is a copy, so the base record keeps its own level.
WordData AtLevel(WordData word, std::string_view id, int level) {
  word.SetLevel(id, level);
  return word;
}

}  // namespace

void Load() { dictData.Load("words.csv", "word", ReadRow); }

RecordPtr<WordData> GetWordData(std::string_view id) {
  RecordPtr<WordData> word = dictData.FindOrDerive(id, AtLevel);
  if (!word) Log::Info("cannot find word {}", id);
  return word;
}

std::vector<std::string> GetAllWordOrigin() { return dictData.PlainIds(); }

}  // namespace WordHelper
