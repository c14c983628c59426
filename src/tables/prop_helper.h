// The stat table: level curves, and the grades that multiply them.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "tables/dict.h"
#include "tables/record.h"

namespace Stat {

inline constexpr char kAtkp[] = "atkp";
inline constexpr char kAtkm[] = "atkm";
inline constexpr char kDefp[] = "defp";
inline constexpr char kDefm[] = "defm";
inline constexpr char kHp[] = "hp";
inline constexpr char kMp[] = "mp";
inline constexpr std::array<const char*, 6> kAll{kAtkp, kAtkm, kDefp, kDefm, kHp, kMp};

}  // namespace Stat

namespace PropHelper {

// Equipment has a curve for each store type, under that type's name.
inline constexpr char kHeroCurve[] = "职业";
inline constexpr char kMonsterCurve[] = "怪物";

struct PropData {
  std::string id;
  Dict<std::string> dict;  // The cells by stat name.
};

void Load();
RecordPtr<PropData> GetPropData(std::string_view id);

// A grade of "0" or a blank one means that there is no such stat.
bool IsNoGrade(std::string_view grade);

// The stat rule: trunc(the curve at `level` × the grade). An unknown curve or grade is logged and gives 0.
int GetStat(std::string_view curve, std::string_view grade, std::string_view stat, int level);

}  // namespace PropHelper
