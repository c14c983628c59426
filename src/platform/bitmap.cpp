/*
 * Makes pictures from PNGs, coverage masks and other pictures. Resizing works on each axis alone:
 * AxisTaps lists the weighted source pixels behind each result pixel, AddRow gathers source rows
 * into alpha-weighted sums, and Blend mixes those sums across and divides the alpha out again.
 * Corners computes a mask and hands it to White.
 */
#include "platform/bitmap.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/png.h"

namespace {

// Blue, green and red, each weighted by alpha so that transparent pixels lend no colour; then alpha.
using Sum = std::array<float, 4>;

struct Tap {
  int source;
  float weight;
};

// For each pixel along one axis of the result, the source pixels that it is made of.
using Taps = std::vector<std::vector<Tap>>;

// Each result pixel covers a window at least one source pixel wide, cut off at the span's ends so
// that nothing mixes across a border. Dividing by the cut width makes the weights add up to 1.
// From 4 pixels to 2, the first takes sources 0 and 1 at 0.5 each; from 2 to 4, the second takes
// them at 0.75 and 0.25.
void AddSpan(Taps& taps, int from, int length, int newLength) {
  for (int i = 0; i < newLength; ++i) {
    const float step = static_cast<float>(length) / newLength;
    const float centre = (i + 0.5f) * step;
    const float reach = std::max(step, 1.0f) / 2;
    const float low = std::max(centre - reach, 0.0f);
    const float high = std::min<float>(centre + reach, length);
    std::vector<Tap>& pixel = taps.emplace_back();
    for (int source = static_cast<int>(low); source < high; ++source) {
      const float overlap = std::min<float>(source + 1, high) - std::max<float>(source, low);
      pixel.push_back({from + source, overlap / (high - low)});
    }
  }
}

Taps AxisTaps(int length, int newLength, int border, int newBorder) {
  // Leaves the middle at least one source pixel: a length of 10 with a border of 5 is cut to 4,
  // and 2 remain.
  border = std::min(border, (length - 1) / 2);
  // Without a source border there is nothing to make a new one from.
  newBorder = border > 0 ? std::min(newBorder, newLength / 2) : 0;
  Taps taps;
  AddSpan(taps, 0, border, newBorder);
  AddSpan(taps, border, length - 2 * border, newLength - 2 * newBorder);
  AddSpan(taps, length - border, border, newBorder);
  return taps;
}

void AddRow(std::vector<Sum>& sums, const Bitmap::Pixel* pixel, float weight) {
  for (Sum& sum : sums) {
    const float alpha = pixel->a * weight;
    sum = {sum[0] + pixel->b * alpha, sum[1] + pixel->g * alpha, sum[2] + pixel->r * alpha, sum[3] + alpha};
    ++pixel;
  }
}

std::uint8_t Byte(float value) { return static_cast<std::uint8_t>(value + 0.5f); }

// A transparent pixel takes its neighbour's colour: black would bleed into the edges of a rotated sprite.
Bitmap::Pixel Blend(const std::vector<Sum>& row, const std::vector<Tap>& taps, Bitmap::Pixel neighbour) {
  Sum sum{};
  for (const auto [source, weight] : taps) {
    for (std::size_t channel = 0; channel < sum.size(); ++channel) sum[channel] += row[source][channel] * weight;
  }
  // Such an alpha would round to 0 anyway, and leaving here also keeps the division below from a
  // zero.
  if (sum[3] < 0.5f) return {neighbour.b, neighbour.g, neighbour.r, 0};
  const float perAlpha = 1 / sum[3];
  return {Byte(sum[0] * perAlpha), Byte(sum[1] * perAlpha), Byte(sum[2] * perAlpha), Byte(sum[3])};
}

}  // namespace

Bitmap Bitmap::Decode(std::string_view png) { return Decode(PngReader::FromBytes(png)); }

Bitmap Bitmap::Decode(PngReader&& png) {
  if (!png) return {};
  Bitmap bitmap{png.Width(), png.Height(), std::vector<Pixel>(static_cast<std::size_t>(png.Width()) * png.Height())};
  if (!png.Read(bitmap.pixels.data(), bitmap.Pitch())) return {};
  return bitmap;
}

// The coverage needs width times height values, top row first.
Bitmap Bitmap::White(int width, int height, std::span<const std::uint8_t> coverage) {
  Bitmap bitmap{width, height};
  bitmap.pixels.reserve(coverage.size());
  for (const std::uint8_t alpha : coverage) bitmap.pixels.push_back({255, 255, 255, alpha});
  return bitmap;
}

Bitmap Bitmap::Corners(int side, int radius, int stroke) {
  // How far a pixel's centre lies beyond the arc's centre on one axis, or 0 between the arcs. With
  // side 8 and radius 6, pixel 0 gives 7.5 - 2 = 5.5 and pixel 8 gives 0.
  const auto pastCentre = [=](int at) { return std::max(std::abs(at + 0.5f - side) - (side - radius), 0.0f); };
  // Fades over one pixel about the edge: a depth of 0 is half covered.
  const auto inside = [](float depth) { return std::clamp(depth + 0.5f, 0.0f, 1.0f); };
  std::vector<std::uint8_t> coverage;
  for (int y = 0; y < 2 * side; ++y) {
    for (int x = 0; x < 2 * side; ++x) {
      const float depth = radius - std::hypot(pastCentre(x), pastCentre(y));
      // The inner shape is taken away to leave the stroke. A stroke as wide as the radius leaves
      // no hollow, so the corner is solid.
      const float hollow = stroke > 0 && stroke < radius ? inside(depth - stroke) : 0;
      coverage.push_back(Byte(255 * (radius > 0 ? inside(depth) - hollow : 1)));
    }
  }
  return White(2 * side, 2 * side, coverage);
}

Bitmap Bitmap::Resized(int newWidth, int newHeight, int border, int newBorder) const {
  if (pixels.empty()) return {};
  const Taps columns = AxisTaps(width, newWidth, border, newBorder);
  Bitmap result{newWidth, newHeight};
  result.pixels.reserve(static_cast<std::size_t>(newWidth) * newHeight);
  std::vector<Sum> row;
  // Carried from pixel to pixel and on into the next row; white until the first visible one.
  Pixel last{255, 255, 255, 0};
  for (const std::vector<Tap>& rows : AxisTaps(height, newHeight, border, newBorder)) {
    row.assign(width, Sum{});
    for (const auto [y, weight] : rows) AddRow(row, &pixels[static_cast<std::size_t>(y) * width], weight);
    for (const std::vector<Tap>& taps : columns) result.pixels.push_back(last = Blend(row, taps, last));
  }
  return result;
}

bool Bitmap::IsOpaque() const { return AreOpaque(pixels); }

// True when there are no pixels.
bool Bitmap::AreOpaque(std::span<const Pixel> pixels) {
  return std::all_of(pixels.begin(), pixels.end(), [](Pixel pixel) { return pixel.a == 255; });
}
