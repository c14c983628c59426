// Colours, with components from 0 to 1.
#pragma once

#include <cstdint>

// A plain value whose product works on each component, alpha included, so that multiplying by
// white changes nothing. Results are not clamped and may leave the range.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  friend constexpr bool operator==(const Color&, const Color&) = default;
  friend constexpr Color operator*(Color p, Color q) { return {p.r * q.r, p.g * q.g, p.b * q.b, p.a * q.a}; }

  // Takes 0xRRGGBB and makes it opaque: 0xFF8000 gives 1, about 0.502 and 0. Higher bits are
  // ignored.
  static constexpr Color Hex(std::uint32_t rgb) {
    return {(rgb >> 16 & 255) / 255.0f, (rgb >> 8 & 255) / 255.0f, (rgb & 255) / 255.0f, 1};
  }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};

// Mixes alpha like the rest; a t outside 0 to 1 runs on past the ends.
constexpr Color Lerp(Color from, Color to, float t) {
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          from.a + (to.a - from.a) * t};
}

namespace Colors {
inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kGreen{0, 1, 0, 1};
inline constexpr Color kBlue{0, 0, 1, 1};
inline constexpr Color kYellow{1, 235 / 255.0f, 4 / 255.0f, 1};
inline constexpr Color kClear{0, 0, 0, 0};
}  // namespace Colors
