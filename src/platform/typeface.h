// The game's font files: the widths of their glyphs, and lines of text as pixels.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct Typeface {
  bool bold = false;
  bool traditional = false;

  // How much of each pixel a line of text covers, top row first, with no empty rows.
  struct Ink {
    int width = 0;
    int height = 0;
    int baseline = 0;  // Rows from the top.
    std::vector<std::uint8_t> coverage;
  };

  // The height of capitals, as a share of the font size.
  static constexpr float kCapHeight = 0.733f;

  // The name of a font file that is not installed, if any.
  static std::optional<std::string> MissingFile();

  // How far the text moves the pen, as a share of the font size. Slow: Fonts::Width is for layout.
  float Advance(std::string_view text) const;

  // Both sizes are pixels; `outline` fattens the glyphs on every side.
  Ink Rasterize(const std::string& line, float size, float outline) const;
};
