// Util: arithmetic on numbers and dictionaries, level-scaled values and chance.
#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/random.h"
#include "tables/numbers.h"
#include "tables/util.h"

namespace Util {
namespace {

// `sums` is a copy, so the caller's dictionaries stay unchanged, and a key found only in `more` is
// added to it.
template <class V, class Add>
Dict<V> Summed(Dict<V> sums, const Dict<V>& more, Add add) {
  for (const auto& [key, value] : more) {
    V& sum = sums[key];
    sum = add(sum, value);
  }
  return sums;
}

template <class V, class Multiply>
Dict<V> Scaled(Dict<V> dict, V factor, Multiply multiply) {
  for (auto entry = dict.begin(); entry != dict.end(); ++entry) entry.value() = multiply(entry->second, factor);
  return dict;
}

bool IsFormula(std::string_view str) { return str.find('|') != std::string_view::npos; }

}  // namespace

DictInt DictAddInt(const DictInt& a, const DictInt& b) { return Summed(a, b, Saturating::Add); }

DictFloat DictAddFloat(const DictFloat& a, const DictFloat& b) { return Summed(a, b, std::plus<>()); }

DictInt DictMultiInt(const DictInt& dict, int i) { return Scaled(dict, i, Saturating::Multiply); }

DictFloat DictMultiFloat(const DictFloat& dict, float f) { return Scaled(dict, f, std::multiplies<>()); }

// A blank text is 0 without a log entry. A plain number ignores the level, and a formula is worked
// out as a float before it becomes an int.
int GetRealValue(std::string_view str, int level) {
  if (IsBlank(str)) return 0;
  return IsFormula(str) ? Saturating::ToInt(GetRealValueF(str, level)) : C2Int(str);
}

// "10|2" at level 3 gives 10 + 2 × 3 = 16. A piece that is no number counts as 0.
float GetRealValueF(std::string_view str, int level) {
  if (str.empty()) return 0;
  if (!IsFormula(str)) return C2Float(str);
  const float base = C2Float(Piece(str, '|', 0));
  return base + C2Float(Piece(str, '|', 1)) * static_cast<float>(level);
}

// "闪避-2" gives 2. A suffix that is no number is logged and gives -1.
int LevelOf(std::string_view id) { return HasLevel(id) ? C2Int(Piece(id, '-', 1)) : 1; }

std::string WithLevel(std::string_view baseId, int level) {
  return std::string(baseId).append("-").append(std::to_string(level));
}

int MakeNumberG2(std::int64_t num) {
  // Anything this large saturates in the end, and cutting it here keeps the sums below in range.
  constexpr std::int64_t kHuge = 1'000'000'000'000;
  // The clamp comes before the absolute value, because the lowest 64-bit number has no positive
  // counterpart.
  const std::int64_t size = std::abs(std::clamp(num, -kHuge, kHuge));
  std::int64_t unit = 1;
  while (size / unit >= 100) unit *= 10;
  // Adding half a unit rounds halves up in size: 1250 has unit 100 and becomes 1300, and 1234
  // becomes 1200. The sign returns afterwards, so -1250 gives -1300.
  const std::int64_t rounded = (size + unit / 2) / unit * unit;
  return Saturating::ToInt(num < 0 ? -rounded : rounded);
}

float Round(float value, int num) {
  const double scale = std::pow(10.0, num);
  // nearbyint follows the current rounding mode, whose default sends halves to the even neighbour:
  // 2.5 to no decimals gives 2.
  return static_cast<float>(std::nearbyint(value * scale) / scale);
}

// The upper bound is applied last and so wins: value 5 with min 10 and max 3 goes to 10 and then
// to 3.
int FixValue(int value, int min, int max) { return std::min(std::max(value, min), max); }

float FixValue(float value, float min, float max) { return std::min(std::max(value, min), max); }

// Cuts to one decimal of a thousand: 12345 becomes 123 and then 12.3.
float ConvertToThousand(float f) { return std::trunc(f / 100) / 10; }

// The strict comparison makes a rate of 0 fail even on a draw of 0.
bool RandomRate(float rate) { return Random::Float(0, 1) < rate; }

std::string NewId() {
  std::string id = Random::NewGuid();
  std::erase(id, '-');
  return id;
}

// Walks the running total until it reaches the draw: weights 1, 3 and 6 with a draw of 3.5 pass 1
// and stop at 4, which is index 1. Both loops add in the same order, so the total ends at the same
// sum and a draw equal to it still finds an entry.
int RandomList(const std::vector<float>& list) {
  float sum = 0;
  for (const float weight : list) sum += weight;
  const float draw = Random::Float(0, sum);
  float total = 0;
  for (std::size_t i = 0; i < list.size(); ++i) {
    total += list[i];
    if (total >= draw) return static_cast<int>(i);
  }
  return 0;
}

// The Box-Muller transform: two uniform draws make one normal value with mean 0 and deviation 1.
float RandomGaussian() {
  const float u1 = std::max(Random::Float(0, 1), std::numeric_limits<float>::min());  // ln 0 is infinite.
  const float u2 = Random::Float(0, 1);
  return std::sqrt(-2 * std::log(u1)) * std::cos(6.2831855f * u2);
}

// `min` serves as the mean and `max - min` as the deviation, so results can fall on either side of
// both.
float RandomGaussian(float min, float max) { return (max - min) * RandomGaussian() + min; }

}  // namespace Util
