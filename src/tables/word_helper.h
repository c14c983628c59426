// The table of affixes, which the code calls words.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tables/levelled_record.h"

// The colour classes that the rules tell apart.
namespace WordColor {

inline constexpr char kBuff[] = "buff";
inline constexpr char kDebuff[] = "debuff";
inline constexpr char kHot[] = "hot";
inline constexpr char kDot[] = "dot";

}  // namespace WordColor

namespace WordHelper {

struct WordData : LevelledRecord {
  std::string strColor;
  bool isBorn = false;       // A hero may be born with it.
  bool isAutoAdjust = true;  // Its level may be raised on monsters of the endless stage.
};

void Load();

// Answers a table id or a levelled id ("闪避-2"). Logs a miss.
RecordPtr<WordData> GetWordData(std::string_view id);

// The table ids, in table order.
std::vector<std::string> GetAllWordOrigin();

}  // namespace WordHelper
