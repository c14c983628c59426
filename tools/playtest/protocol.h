// The playtest tool's commands. Their coordinates are those of a screenshot: 720 × 1280, origin top left.
//
//   step N         N frames, each 1/30 s of frame time and of the wall clock
//   skip S         moves the wall clock by S seconds, forwards or back; no frame
//   down X Y       one finger, then one frame; likewise `move X Y` and `up`
//   tap X Y        down, up and two more frames
//   type TEXT      replaces the text of the focused field, then one frame
//   shot FILE      writes the screen as PNG
//   view           adds "objects": what is on screen and has text or a picture or takes touches
//   state          adds "game", what a save would write now, and in an expedition "battle"
//   log            adds "log" and "sounds", since the last `log`
//
// Every answer holds "scene", "lock" and "dialogs"; a bad command adds "error".
#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

class Driver;

// Carries out one command and gives its answer, one line of JSON.
std::string Answer(Driver& driver, std::string_view line);

// Nothing unless the whole word is a number of that type.
template <class Number>
std::optional<Number> ParseWord(std::string_view word) {
  Number number{};
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
  return error == std::errc() && end == word.data() + word.size() ? std::optional(number) : std::nullopt;
}
