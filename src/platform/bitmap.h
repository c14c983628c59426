// Pictures in memory, and the ways the renderer makes them: from a PNG, from another, from a shape.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

class PngReader;

struct Bitmap {
  // In the byte order of SDL_PIXELFORMAT_BGRA32; alpha is not premultiplied.
  struct Pixel {
    std::uint8_t b, g, r, a;
  };

  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;  // Top row first.

  // Empty when the PNG is damaged.
  static Bitmap Decode(std::string_view png);
  static Bitmap Decode(PngReader&& png);

  // White, and as opaque as `coverage` says.
  static Bitmap White(int width, int height, std::span<const std::uint8_t> coverage);

  // The four corners of a round box, each `side` pixels square; with a stroke, of its edge alone.
  static Bitmap Corners(int side, int radius, int stroke);

  // Averages when it shrinks and interpolates when it grows. The `border` pixels at each edge become `newBorder`.
  Bitmap Resized(int newWidth, int newHeight, int border = 0, int newBorder = 0) const;

  bool IsOpaque() const;
  static bool AreOpaque(std::span<const Pixel> pixels);
  int Pitch() const { return width * static_cast<int>(sizeof(Pixel)); }
  std::size_t Bytes() const { return pixels.size() * sizeof(Pixel); }
};
