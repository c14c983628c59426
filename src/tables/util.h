// Numbers, lists and dictionaries to text and back, display formats and weighted chance.
// Numbers are read and written with "." whatever the locale.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tables/dict.h"

namespace Util {

// White space is Unicode's, the ideographic space included.
std::string_view Trim(std::string_view text);
inline bool IsBlank(std::string_view text) { return Trim(text).empty(); }

// The piece of that index when the text is split at every separator; "" when there are fewer.
std::string_view Piece(std::string_view text, char separator, int index);

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

// Without a default, a text that is no number is logged and gives -1 as an int and 0 as a float or a double.
int C2Int(std::string_view str, bool useDefault = false, int defaultValue = -1);
float C2Float(std::string_view str, bool useDefault = false, float defaultValue = -1);
double C2Double(std::string_view str, bool useDefault = false, float defaultValue = -1);
bool CanParseFloat(std::string_view str);

// Drops the blank pieces and leaves the others untrimmed.
std::vector<std::string> String2List(std::string_view str, char splitor = '|');

// The general format: at most 7 significant digits of a float and 15 of a double, as 0.25, 12 or 1E+07.
std::string Float2String(float value);
std::string Double2String(double value);

// Dictionary text: "金币:5|木材:2". An entry without ":" counts 1.
DictInt String2DictInt(std::string_view str);
DictFloat String2Dict(std::string_view str);
DictDouble String2DictDouble(std::string_view str);
std::string Dict2StringInt(const DictInt& dict);
std::string Dict2String(const DictFloat& dict);
std::string Dict2StringDouble(const DictDouble& dict);

// The integer forms saturate.
DictInt DictAddInt(const DictInt& a, const DictInt& b);
DictFloat DictAddFloat(const DictFloat& a, const DictFloat& b);
DictInt DictMultiInt(const DictInt& dict, int i);
DictFloat DictMultiFloat(const DictFloat& dict, float f);

// A level-scaled value: a plain number, or "a|b" for a + b × level.
int GetRealValue(std::string_view str, int level);
float GetRealValueF(std::string_view str, int level);

// A levelled id or a quality id is a table id, "-" and a number. A plain id counts as level 1.
inline bool HasLevel(std::string_view id) { return id.find('-') != std::string_view::npos; }
inline std::string_view BaseId(std::string_view id) { return id.substr(0, id.find('-')); }
int LevelOf(std::string_view id);
std::string WithLevel(std::string_view baseId, int level);

std::string IntToRoman(int num);

// `name` followed by the numeral of the level of the id `str`.
std::string C2RomeNum(std::string_view str, std::string_view name);

// Cut to three digits: 999, 1.23K, 12.3M, 1500B.
std::string FormatNumber(std::int64_t num);
std::string FormatPercent(float value);

// Rounded to two significant digits; saturates.
int MakeNumberG2(std::int64_t num);

// "hh:mm:ss"; a negative duration shows as 00:00:00.
std::string Time2String(int seconds);
std::string FixInt2Bit(int i);

// To `num` decimals, halves to even.
float Round(float value, int num);

// Unlike std::clamp these accept min above max, and then give max.
int FixValue(int value, int min, int max);
float FixValue(float value, float min, float max);

float ConvertToThousand(float f);

bool RandomRate(float rate);

// A new globally unique id: 32 lower-case hexadecimal digits, without separators.
std::string NewId();

// The index of a weight, drawn in proportion; 0 for an empty list.
int RandomList(const std::vector<float>& list);
float RandomGaussian();
float RandomGaussian(float min, float max);

// Table records hold their lists and dictionaries by value, so a copy shares nothing.
template <class T>
T DeepCopy(const T& obj) {
  return obj;
}

}  // namespace Util
