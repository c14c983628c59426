/*
 * Looks a class word up among four pairs built anew on each call, so a colour field changed at run
 * time counts from the next lookup.
 */
#include "shell/widgets/color_helper.h"

#include "platform/log.h"
#include "tables/word_helper.h"

Color ColorHelper::GetColorByString(const std::string& strColor) const {
  const std::pair<const char*, Color> classes[] = {
      {WordColor::kBuff, colorBuff},
      {WordColor::kDebuff, colorDebuff},
      {WordColor::kHot, colorHot},
      {WordColor::kDot, colorDot},
  };
  for (const auto& [name, color] : classes) {
    if (strColor == name) return color;
  }
  Log::Error("unknown color string:{}", strColor);
  return Colors::kBlack;
}
