// Util: texts, and numbers and dictionaries read from them and written to them.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "platform/log.h"
#include "tables/util.h"

namespace Util {
namespace {

// In UTF-8 these take two or three bytes, and the highest first byte is the 0xE3 of U+3000.
// SpaceAt relies on both facts, so a new entry must respect them.
constexpr std::string_view kWideSpaces[] = {"\u0085", "\u00A0", "\u1680", "\u2000", "\u2001", "\u2002", "\u2003",
                                            "\u2004", "\u2005", "\u2006", "\u2007", "\u2008", "\u2009", "\u200A",
                                            "\u2028", "\u2029", "\u202F", "\u205F", "\u3000"};

enum class End { front, back };

// The length in bytes of the white-space character at that end of the text, or 0.
std::size_t SpaceAt(std::string_view text, End end) {
  if (text.empty()) return 0;
  // Unsigned, so that bytes from 0x80 up do not compare as negative numbers.
  const unsigned char byte = end == End::front ? text.front() : text.back();
  if (byte < 0x80) return byte == ' ' || (byte >= '\t' && byte <= '\r') ? 1 : 0;
  // Chinese characters, the usual case, begin with a higher byte than any space.
  const unsigned char lead = end == End::front || text.size() < 3 ? byte : text[text.size() - 3];
  // At the back, the third byte from the end begins a character only if that character has three
  // bytes. Before a two-byte space it is ASCII or the tail of another character, which is below
  // 0xC0 in valid UTF-8, so this shortcut does not miss such a space.
  if (lead > 0xE3) return 0;
  for (const std::string_view space : kWideSpaces) {
    if (end == End::front ? text.starts_with(space) : text.ends_with(space)) return space.size();
  }
  return 0;
}

template <class T>
std::optional<T> ParseWhole(std::string_view text) {
  // from_chars takes a minus sign but no plus, so one plus is dropped here. "+-5" keeps its plus
  // and is refused.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  T value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text has to be used up: "12a" fails, and so does a number out of the type's range.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

template <class T>
std::optional<T> ParseDecimal(std::string_view text) {
  // Group separators may stand anywhere in the whole part after its first digit.
  std::string plain;
  bool inWholePart = true;
  for (const char c : Trim(text)) {
    inWholePart = inWholePart && c != '.' && c != 'e' && c != 'E';
    const bool afterDigit = !plain.empty() && plain.back() >= '0' && plain.back() <= '9';
    // "1,234.5" becomes "1234.5". A comma in "1.2,3" or at the start of ",5" is kept, which makes
    // the parse below fail.
    if (c != ',' || !inWholePart || !afterDigit) plain += c;
  }
  const std::optional<double> value = ParseWhole<double>(plain);
  // from_chars also reads "inf" and "nan". The negated test refuses both, as a comparison with NaN
  // is false, and it refuses values too large for T before the cast.
  if (!value || !(std::abs(*value) <= std::numeric_limits<T>::max())) return std::nullopt;
  return static_cast<T>(*value);
}

// "12.500" becomes "12.5" and "12.000" becomes "12". Without a point the zeros carry value, so
// "1200" stays whole.
std::string WithoutTrailingZeros(std::string number) {
  if (number.find('.') == std::string::npos) return number;
  number.erase(number.find_last_not_of('0') + 1);
  if (number.back() == '.') number.pop_back();
  return number;
}

std::string GeneralFormat(double value, int digits) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  // Negative zero also compares equal to 0, so it shows no sign.
  if (value == 0) return "0";
  // Formatting first gives the exponent after rounding: 9999999.6 at 7 digits becomes
  // 1.000000E+07, so its exponent is 7 and not 6, and it shows as 1E+07.
  const std::string scientific = fmt::format("{:.{}E}", value, digits - 1);
  const std::size_t mark = scientific.find('E');
  const int exponent = C2Int(std::string_view(scientific).substr(mark + 1));
  if (exponent < -5 || exponent >= digits) {
    return WithoutTrailingZeros(scientific.substr(0, mark)) + scientific.substr(mark);
  }
  // The decimals are what the digits before the point leave over: 0.25 at 7 digits has exponent
  // -1, gets 7 decimals and is trimmed back to 0.25. The test above keeps this count from going
  // negative.
  return WithoutTrailingZeros(fmt::format("{:.{}f}", value, digits - 1 - exponent));
}

// "金币:5|木材" gives 5 and 1. A repeated key keeps its last value, and keys are not trimmed.
template <class V, class Convert>
Dict<V> ReadDict(std::string_view text, Convert convert) {
  Dict<V> dict;
  for (const std::string& entry : String2List(text)) {
    const bool hasValue = entry.find(':') != std::string::npos;
    // All three arguments are spelled out because a function pointer carries no defaults. With
    // `false`, a bad value is logged and stored as -1 for an int or 0 for the others.
    dict[std::string(Piece(entry, ':', 0))] = hasValue ? convert(Piece(entry, ':', 1), false, -1) : 1;
  }
  return dict;
}

// Nothing is escaped, so a key must hold neither ":" nor "|" if ReadDict is to read the text back.
template <class V, class Convert>
std::string WriteDict(const Dict<V>& dict, Convert convert) {
  std::string text;
  for (const auto& [key, value] : dict) {
    if (!text.empty()) text += '|';
    text.append(key).append(":").append(convert(value));
  }
  return text;
}

}  // namespace

// The result is a view into the caller's text, as is that of Piece, and must not outlive it.
std::string_view Trim(std::string_view text) {
  while (const std::size_t length = SpaceAt(text, End::front)) text.remove_prefix(length);
  while (const std::size_t length = SpaceAt(text, End::back)) text.remove_suffix(length);
  return text;
}

// For index 1 of "a|b|c" the loop drops "a|" and the last line returns "b". The final piece has no
// separator after it, and substr then takes all that is left.
std::string_view Piece(std::string_view text, char separator, int index) {
  for (; index > 0; --index) {
    const std::size_t at = text.find(separator);
    if (at == std::string_view::npos) return "";
    text.remove_prefix(at + 1);
  }
  return text.substr(0, text.find(separator));
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  // An empty `from` would match everywhere and the loop would not end.
  if (from.empty()) return text;
  // The search resumes behind the inserted text, so replacing "a" by "aa" does not find its own
  // output.
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// Stricter than the decimal readers: "3.0" and "1,000" are not ints here and take the failure
// path.
int C2Int(std::string_view str, bool useDefault, int defaultValue) {
  if (const std::optional<int> value = ParseWhole<int>(Trim(str))) return *value;
  if (useDefault) return defaultValue;
  Log::Info("cannot convert to int :{}", str);
  return -1;
}

float C2Float(std::string_view str, bool useDefault, float defaultValue) {
  if (const std::optional<float> value = ParseDecimal<float>(str)) return *value;
  if (useDefault) return defaultValue;
  Log::Info("cannot convert to float :{}", str);
  return 0;
}

double C2Double(std::string_view str, bool useDefault, float defaultValue) {
  if (const std::optional<double> value = ParseDecimal<double>(str)) return *value;
  if (useDefault) return defaultValue;
  Log::Error("cannot convert to float :{}", str);
  return 0;
}

bool CanParseFloat(std::string_view str) { return ParseDecimal<float>(str).has_value(); }

std::vector<std::string> String2List(std::string_view str, char splitor) {
  std::vector<std::string> list;
  while (!str.empty()) {
    const std::string_view piece = Piece(str, splitor, 0);
    if (!IsBlank(piece)) list.emplace_back(piece);
    // The extra byte is the separator. The last piece has none, and removing more than the view
    // holds would be undefined.
    str.remove_prefix(std::min(piece.size() + 1, str.size()));
  }
  return list;
}

std::string Float2String(float value) { return GeneralFormat(value, 7); }

std::string Double2String(double value) { return GeneralFormat(value, 15); }

DictInt String2DictInt(std::string_view str) { return ReadDict<int>(str, C2Int); }

DictFloat String2Dict(std::string_view str) { return ReadDict<float>(str, C2Float); }

DictDouble String2DictDouble(std::string_view str) { return ReadDict<double>(str, C2Double); }

std::string Dict2StringInt(const DictInt& dict) {
  return WriteDict(dict, [](int value) { return std::to_string(value); });
}

std::string Dict2String(const DictFloat& dict) { return WriteDict(dict, Float2String); }

std::string Dict2StringDouble(const DictDouble& dict) { return WriteDict(dict, Double2String); }

}  // namespace Util
