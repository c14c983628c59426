/*
 * Measures lines of UTF-8 text in ems, scaled by the font's size at the end, and lists where a
 * text may wrap. Width walks the line character by character: ideographs count as one em, and the
 * rest are measured by the typeface together with the character before them, with the results
 * cached. The choice of traditional forms is shared state that picks both the typeface and its
 * cache.
 */
#include "platform/fonts.h"

#include <linebreak.h>

#include <cstdint>
#include <string>
#include <unordered_map>

#include "platform/typeface.h"

namespace Fonts {
namespace {

bool traditionalForms = false;

bool IsContinuation(char byte) { return (byte & 0xC0) == 0x80; }

// Takes the lead byte and up to three continuation bytes. A stray byte counts as a character of
// its own, so Width moves on even through malformed text.
std::string_view FirstCharacter(std::string_view text) {
  constexpr std::size_t kLongest = 4;
  std::size_t length = 1;
  while (length < kLongest && length < text.size() && IsContinuation(text[length])) ++length;
  return text.substr(0, length);
}

// These are one em wide and never kerned.
bool IsIdeograph(std::string_view character) {
  // Byte order equals code point order in UTF-8, so comparing the strings compares the characters.
  return character.size() == 3 && character >= "一" && character <= "鿿";
}

// What the last character of `pair` adds to the width of a line, in ems, kerning included.
float AddedWidth(std::string_view pair, std::size_t firstLength, Typeface typeface) {
  static std::unordered_map<std::uint64_t, float> widthsByFace[2][2];
  std::uint64_t key = 0;
  // Two characters of at most four bytes each fill the 64 bits exactly, so no byte is shifted out.
  for (const char byte : pair) key = key << 8 | static_cast<unsigned char>(byte);
  const auto [entry, isNew] = widthsByFace[typeface.bold][typeface.traditional].try_emplace(key);
  // If "AV" advances 1.2 ems and "A" alone 0.65, the V adds 0.55, with the kerning between them
  // already inside.
  if (isNew) entry->second = typeface.Advance(pair) - typeface.Advance(pair.substr(0, firstLength));
  return entry->second;
}

}  // namespace

void UseTraditionalForms(bool traditional) { traditionalForms = traditional; }

bool UsesTraditionalForms() { return traditionalForms; }

float Width(std::string_view line, Font font) {
  const Typeface typeface{font.bold, traditionalForms};
  float ems = 0;
  std::size_t kernsWith = 0;  // The length of the character before, if it can kern.
  for (std::size_t at = 0; at < line.size();) {
    const std::string_view character = FirstCharacter(line.substr(at));
    const bool isIdeograph = IsIdeograph(character);
    ems += isIdeograph ? 1 : AddedWidth(line.substr(at - kernsWith, kernsWith + character.size()), kernsWith, typeface);
    // An ideograph resets this to 0, so the character after it is measured alone.
    kernsWith = isIdeograph ? 0 : character.size();
    at += character.size();
  }
  return ems * font.size;
}

std::vector<std::size_t> BreakOpportunities(std::string_view text) {
  // The library's tables must be set up before the first search; the static does it once.
  [[maybe_unused]] static const bool initialised = (init_linebreak(), true);
  std::string breaks(text.size(), LINEBREAK_NOBREAK);
  if (!text.empty()) {
    set_linebreaks_utf8(reinterpret_cast<const utf8_t*>(text.data()), text.size(), "zh", breaks.data());
  }
  std::vector<std::size_t> offsets;
  for (std::size_t next = 1; next < text.size(); ++next) {
    // The mark on a byte tells whether a break may follow it. In "a b" the space at 1 allows one,
    // so a line may start at 2, and the result is 2 and 3.
    const char after = breaks[next - 1];
    if (after == LINEBREAK_MUSTBREAK || after == LINEBREAK_ALLOWBREAK) offsets.push_back(next);
  }
  offsets.push_back(text.size());
  return offsets;
}

}  // namespace Fonts
