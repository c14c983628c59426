// The game's colours and measures.
#pragma once

#include <algorithm>

#include "platform/color.h"

namespace Palette {

inline constexpr Color kInk = Color::Hex(0x14121c);  // Bars and outlines.
inline constexpr Color kPanel = Color::Hex(0x231f30);
inline constexpr Color kCard = Color::Hex(0x312b42);
inline constexpr Color kLine = Color::Hex(0x4d4463);
inline constexpr Color kText = Color::Hex(0xf4ead5);
inline constexpr Color kDim = Color::Hex(0xa79fb8);

inline constexpr Color kGold = Color::Hex(0xf2b544);    // Titles, the main action, money.
inline constexpr Color kGreen = Color::Hex(0x58a85c);   // Can do, finished.
inline constexpr Color kRed = Color::Hex(0xe0564f);     // Short, damage.
inline constexpr Color kBlue = Color::Hex(0x5aa9f0);    // Running, mana.
inline constexpr Color kViolet = Color::Hex(0xb07cf0);  // Sanity, tickets.
inline constexpr Color kOrange = Color::Hex(0xd9923f);  // Food.

inline constexpr Color kGoodText = Color::Hex(0x9fe39a);  // Green that reads on a card.
inline constexpr Color kGoodCard = Color::Hex(0x2f4a3a);  // A card with something to collect.
inline constexpr Color kDisabled = Color::Hex(0x45434d);
inline constexpr Color kScrim = kInk.WithAlpha(0.45f);  // Under text over a picture.

// Tints of a stage's picture in the stage list.
inline constexpr Color kStageOpen = Colors::kWhite;
inline constexpr Color kStageLocked = Color::Hex(0x5c5866);
inline constexpr Color kStageSwept = kGoodText;  // Its sweep is done and waits to be collected.

// Rarities and class levels run from 1 to 6; any other takes the nearest.
constexpr Color Rarity(int rarity) {
  constexpr std::uint32_t kColors[] = {0x9aa0ab, 0x62c06a, 0x5aa9f0, 0xb07cf0, 0xf5a23c, 0xe0455e};
  return Color::Hex(kColors[std::clamp(rarity, 1, 6) - 1]);
}

}  // namespace Palette

namespace Metrics {

inline constexpr float kMargin = 24;
inline constexpr float kGap = 14;
inline constexpr float kSmallGap = 6;
inline constexpr float kWindowRadius = 20;
inline constexpr float kCardRadius = 14;
inline constexpr float kButtonRadius = 12;
inline constexpr float kTouchTarget = 64;
inline constexpr float kBarHeight = 100;  // Of the town's status bar and of its tabs.
inline constexpr float kSmallIcon = 32;
inline constexpr float kItemIcon = 96;

}  // namespace Metrics
