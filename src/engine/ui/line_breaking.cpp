/*
 * Breaks UTF-8 text into lines no wider than a given width, and measures the widest unbreakable
 * piece. WrapText cuts the text at line feeds and passes each paragraph to a Wrapper, which fills
 * each line as far as it can and collects the lines in `result`. Widths are taken without trailing
 * spaces, so a space at a break never pushes a word to the next line. Cuts inside a word fall
 * between whole characters.
 */
#include "engine/ui/line_breaking.h"

#include <algorithm>

namespace {

// A label is given exactly the width it asked for, less rounding errors.
constexpr float kSlack = 0.25f;

bool IsContinuationByte(char byte) { return (static_cast<unsigned char>(byte) & 0xc0) == 0x80; }

// For blank text the search gives npos, and npos + 1 wraps to 0, which leaves an empty view.
std::string_view TrimEnd(std::string_view text) { return text.substr(0, text.find_last_not_of(" \r") + 1); }

class Wrapper {
 public:
  Wrapper(Font font, float width) : font_(font), width_(width + kSlack) {}

  void AddParagraph(std::string_view text) {
    if (text.empty() || Fits(text)) return AddLine(text);
    std::size_t start = 0;
    std::size_t end = 0;
    for (const std::size_t next : Fonts::BreakOpportunities(text)) {
      // Without text already on the line (end == start) there is nothing to close, and the piece
      // goes to BreakLongWord below.
      if (end > start && !Fits(text.substr(start, next - start))) {
        AddLine(text.substr(start, end - start));
        start = end;
      }
      // What is left of a long word stays open as the current line, so the next words can join it.
      if (end == start) start += BreakLongWord(text.substr(start, next - start));
      end = next;
    }
    if (start < text.size()) AddLine(text.substr(start));
  }

  WrappedText result;

 private:
  bool Fits(std::string_view line) const { return Fonts::Width(TrimEnd(line), font_) <= width_; }

  void AddLine(std::string_view line) {
    line = TrimEnd(line);
    result.lines.push_back({std::string(line), Fonts::Width(line, font_)});
  }

  // Takes full lines off the front of a word until the rest fits; gives the bytes taken.
  std::size_t BreakLongWord(std::string_view word) {
    if (Fits(word)) return 0;
    result.brokeWord = true;
    std::size_t start = 0;
    // Starts after the first character, so each line takes at least one and the loop advances even
    // when the width is too small for any.
    for (std::size_t end = NextCharacter(word, 0); end < word.size(); end = NextCharacter(word, end)) {
      if (Fits(word.substr(start, NextCharacter(word, end) - start))) continue;
      AddLine(word.substr(start, end - start));
      start = end;
    }
    return start;
  }

  Font font_;
  float width_;
};

}  // namespace

WrappedText WrapText(std::string_view text, Font font, float width) {
  Wrapper wrapper(font, width);
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    wrapper.AddParagraph(text.substr(start, end - start));
    // Skips the line feed. "a\n" gives one line and "a\n\n" two, the second empty.
    start = end + 1;
  }
  return std::move(wrapper.result);
}

float WidestWord(std::string_view text, Font font) {
  float widest = 0;
  if (text.empty()) return widest;
  std::size_t start = 0;
  for (const std::size_t end : Fonts::BreakOpportunities(text)) {
    const std::string_view word = text.substr(start, end - start);
    widest = std::max(widest, Fonts::Width(TrimEnd(word.substr(0, word.find('\n'))), font));
    start = end;
  }
  return widest;
}

std::size_t NextCharacter(std::string_view text, std::size_t offset) {
  ++offset;
  while (offset < text.size() && IsContinuationByte(text[offset])) ++offset;
  return std::min(offset, text.size());
}

std::size_t PreviousCharacter(std::string_view text, std::size_t offset) {
  // Offset 0 stays 0; otherwise it steps back over continuation bytes to a character's first byte.
  while (offset > 0 && IsContinuationByte(text[--offset])) {
  }
  return offset;
}
