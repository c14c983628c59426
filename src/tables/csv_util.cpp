#include "tables/csv_util.h"

#include <utility>

#include "platform/resources.h"
#include "tables/util.h"

namespace CSVUtil {
namespace {

// Spreadsheets put one in front of what they save.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Appends what stands between the quote at `at` and its closing quote, and gives the position of the latter.
std::size_t ReadQuoted(std::string_view text, std::size_t at, std::string& cell) {
  for (++at; at < text.size(); ++at) {
    if (text[at] == '"') {
      if (!text.substr(at + 1).starts_with('"')) break;
      ++at;
    }
    cell += text[at];
  }
  return at;
}

}  // namespace

std::optional<Rows> Read(std::string_view path) {
  std::optional<std::string> text = Resources::LoadText(std::string("data/").append(Util::Piece(path, '.', 0)));
  if (!text) return std::nullopt;
  if (text->starts_with(kByteOrderMark)) text->erase(0, kByteOrderMark.size());
  return Parse(*text);
}

Rows Parse(std::string_view text) {
  Rows rows;
  Row row;
  std::string cell;
  bool atCellStart = true;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    if (c == '"' && atCellStart) {
      at = ReadQuoted(text, at, cell);
    } else if (c == ',' || c == '\r' || c == '\n') {
      row.push_back(std::exchange(cell, {}));
      atCellStart = true;
      if (c == ',') continue;
      rows.push_back(std::exchange(row, {}));
      row.reserve(rows.front().size());
      if (text.substr(at + 1).starts_with('\n')) ++at;
    } else {
      cell += c;
      atCellStart = false;
    }
  }
  if (!cell.empty() || (atCellStart && !row.empty())) row.emplace_back(Util::Trim(cell));
  if (!row.empty()) rows.push_back(std::move(row));
  return rows;
}

}  // namespace CSVUtil
