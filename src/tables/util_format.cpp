// Util: numbers, levels and durations as the player reads them.
#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/log.h"
#include "tables/util.h"

namespace Util {
namespace {

// The order must stay descending, with the subtractive pairs as entries of their own, because
// IntToRoman takes the largest value that still fits.
constexpr std::pair<int, const char*> kNumerals[] = {{1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"},
                                                     {90, "XC"},  {50, "L"},   {40, "XL"}, {10, "X"},   {9, "IX"},
                                                     {5, "V"},    {4, "IV"},   {1, "I"}};

// Largest first, since FormatNumber stops at the first size that the number reaches.
constexpr std::pair<double, char> kSuffixes[] = {{1e9, 'B'}, {1e6, 'M'}, {1e3, 'K'}};

}  // namespace

// 14 takes X, leaving 4, and then IV, which gives XIV. Zero and negative numbers give an empty
// text.
std::string IntToRoman(int num) {
  std::string roman;
  for (const auto& [value, numeral] : kNumerals) {
    for (; num >= value; num -= value) roman += numeral;
  }
  return roman;
}

std::string C2RomeNum(std::string_view str, std::string_view name) {
  return std::string(name) + IntToRoman(LevelOf(str));
}

std::string FormatNumber(std::int64_t num) {
  std::int64_t unit = 1;
  while (num / unit >= 1000) unit *= 10;
  // Cuts instead of rounding: 12345 has unit 100, becomes 12300 and shows as 12.3K. So 999999
  // shows as 999K and cannot turn into 1000K.
  const auto cut = static_cast<double>(num - num % unit);
  for (const auto& [size, suffix] : kSuffixes) {
    if (cut >= size) return Double2String(cut / size) + suffix;
  }
  return std::to_string(num);
}

// Rounds to two decimals of a percent: 0.5 gives 50% and 0.1234 gives 12.34%.
std::string FormatPercent(float value) { return Float2String(std::nearbyint(value * 10000) / 100) + "%"; }

std::string Time2String(int seconds) {
  // Hours are not wrapped into days: 3725 gives 01:02:05, and 100 hours show as 100.
  return fmt::format("{}:{}:{}", FixInt2Bit(seconds / 3600), FixInt2Bit(seconds / 60 % 60), FixInt2Bit(seconds % 60));
}

std::string FixInt2Bit(int i) {
  if (i < 0) Log::Error("fix i < 0");
  return fmt::format("{:02}", std::max(i, 0));
}

}  // namespace Util
