// Conversions and arithmetic that stop at the ends of their type's range, since any number may come from a save.
#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <limits>

namespace Saturating {

// Truncates toward zero; NaN gives 0.
constexpr std::int64_t ToInt64(double value) {
  if (value >= 0x1p63) return std::numeric_limits<std::int64_t>::max();
  if (value > -0x1p63) return static_cast<std::int64_t>(value);
  return value < 0 ? std::numeric_limits<std::int64_t>::min() : 0;
}

template <std::signed_integral T>
constexpr int ToInt(T value) {
  return static_cast<int>(
      std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Truncates toward zero; NaN gives 0.
template <std::floating_point T>
constexpr int ToInt(T value) {
  return ToInt(ToInt64(value));
}

// These take 64 bits, so that a wide argument is not cut on its way in.
constexpr std::int64_t Add64(std::int64_t a, std::int64_t b) {
  std::int64_t sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return a < 0 ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
}

constexpr std::int64_t Subtract64(std::int64_t a, std::int64_t b) {
  std::int64_t difference = 0;
  if (!__builtin_sub_overflow(a, b, &difference)) return difference;
  return a < 0 ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
}

constexpr std::int64_t Multiply64(std::int64_t a, std::int64_t b) {
  std::int64_t product = 0;
  if (!__builtin_mul_overflow(a, b, &product)) return product;
  return (a < 0) != (b < 0) ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
}

constexpr int Add(std::int64_t a, std::int64_t b) { return ToInt(Add64(a, b)); }
constexpr int Subtract(std::int64_t a, std::int64_t b) { return ToInt(Subtract64(a, b)); }
constexpr int Multiply(std::int64_t a, std::int64_t b) { return ToInt(Multiply64(a, b)); }

// The single-precision product, truncated.
constexpr int Scale(int value, float factor) { return ToInt(static_cast<float>(value) * factor); }

}  // namespace Saturating
