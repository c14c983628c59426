// Measuring text and finding where its lines may break. Sizes are screen units, whatever the window's scale.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

struct Font {
  int size = 22;
  bool bold = false;

  friend constexpr bool operator==(Font, Font) = default;
};

namespace Fonts {

// Chooses between the simplified and the traditional forms of Chinese characters.
void UseTraditionalForms(bool traditional);
bool UsesTraditionalForms();

// The width of one line of UTF-8 text.
float Width(std::string_view line, Font font);

// The byte offsets at which a new line may start, ascending; the last is the text's length.
std::vector<std::size_t> BreakOpportunities(std::string_view text);

}  // namespace Fonts
