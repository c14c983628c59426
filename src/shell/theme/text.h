// The kinds of text. Each shows the localised text of `key`; without a key, whoever links it fills it.
#pragma once

#include <string_view>

#include "engine/ui/label.h"
#include "engine/ui/node.h"

Node Title(std::string_view key = {});      // A window's, in gold.
Node Heading(std::string_view key = {});    // The name of a thing.
Node Paragraph(std::string_view key = {});  // A message; wraps, centred.
Node Body(std::string_view key = {});       // Running text; wraps.
Node Caption(std::string_view key = {});    // Dim; what a value is, or a remark. Wraps.
Node Figure(std::string_view key = {});     // A bold value on one line.
Node Small(std::string_view key = {});      // The least size, on one line: counts and names on tiles.

// A text that is the same in every language: Fixed(Caption(), "Lv.").
Node Fixed(Node label, std::string_view text);

// Bold and outlined, for values over the world that are drawn at 0.7 of their size and must stay readable there.
Node Overhead(std::string_view key = {});

// Bold with an ink outline, for text over pictures: Outlined(Small()).
Node Outlined(Node label);
