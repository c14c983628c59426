// Splits Chinese and English text into lines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/fonts.h"

struct WrappedText {
  struct Line {
    std::string text;
    float width = 0;
  };

  std::vector<Line> lines;
  bool brokeWord = false;  // A word was wider than a whole line.
};

// Breaks at every line feed, and where the languages allow it to keep lines within `width`.
WrappedText WrapText(std::string_view text, Font font, float width);

// The width of the widest piece that cannot be broken.
float WidestWord(std::string_view text, Font font);

// The byte offsets of the UTF-8 characters after and before the one at `offset`.
std::size_t NextCharacter(std::string_view text, std::size_t offset);
std::size_t PreviousCharacter(std::string_view text, std::size_t offset);
