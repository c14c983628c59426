// The colours of the four classes of affix.
#pragma once

#include <string>

#include "engine/component.h"
#include "shell/theme/palette.h"

class ColorHelper : public Component {
 public:
  static inline Handle<ColorHelper> main;

  ColorHelper() { main = this; }

  Color colorBuff = Color::Hex(0x8fd0ff);
  Color colorDebuff = Color::Hex(0xd2a8ff);
  Color colorHot = Palette::kGoodText;
  Color colorDot = Color::Hex(0xff9d8a);

  // An unknown class is logged and gives black.
  Color GetColorByString(const std::string& strColor) const;
};
