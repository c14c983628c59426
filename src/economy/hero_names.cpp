// The names that adventurers are given, by language.
#include <span>

#include "economy/chance.h"
#include "economy/hiring.h"
#include "options/game_option.h"

namespace GameHelper {
namespace {

// Each entry is equally likely. Two of them are compound surnames of two characters.
constexpr const char* kSimplifiedSurnames[] = {
    "赵", "钱", "孙", "李", "王", "张", "章", "孔", "罗", "刘", "欧阳", "公孙",
    "金", "吴", "蔡", "武", "宋", "朱", "高", "戴", "何", "马", "于",   "余",
};
constexpr const char* kSimplifiedGivenNames[] = {
    "一", "二", "三", "四", "大", "宇", "广", "亮", "光", "静", "亭", "方", "房", "龙",
    "志", "菊", "比", "前", "元", "智", "朝", "超", "东", "洞", "冬", "夏", "秋", "春",
    "雨", "玉", "丞", "诚", "白", "百", "合", "锡", "铁", "刚", "峰", "越",
};

// The same surnames as the simplified list, in the same order. Nothing pairs the lists by index,
// so they may differ in length.
constexpr const char* kTraditionalSurnames[] = {
    "趙", "錢", "孫", "李", "王", "張", "章", "孔", "羅", "劉", "歐陽", "公孫",
    "金", "吳", "蔡", "武", "宋", "朱", "高", "戴", "何", "馬", "於",   "餘",
};
constexpr const char* kTraditionalGivenNames[] = {
    "一", "二", "三", "四", "大", "宇", "廣", "亮", "光", "靜", "亭", "方", "房", "龍",
    "志", "菊", "比", "前", "元", "智", "朝", "超", "東", "洞", "冬", "夏", "秋", "春",
    "雨", "玉", "丞", "誠", "白", "百", "合", "錫", "鐵", "剛", "峰", "越",
};

// Complete names, used without a surname.
constexpr const char* kEnglishNames[] = {
    "Emma",   "Mary",  "Allen",   "Olivia", "Kevin",   "Natasha", "Rose",    "Kelly",
    "Jeanne", "James", "Edith",   "Sophia", "Charles", "Ashley",  "William", "Hale",
    "Steve",  "David", "Richard", "Daniel", "Matthew", "Mark",    "Andrew",  "Jean",
};

// Gives two to four characters: a surname, one given character, and about half the time a second.
// The two are drawn independently, so the same character can come twice.
std::string ChineseName(std::span<const char* const> surnames, std::span<const char* const> givenNames) {
  std::string name = Chance::Pick(surnames);
  name += Chance::Pick(givenNames);
  if (Chance::Roll() > 0.5f) name += Chance::Pick(givenNames);
  return name;
}

}  // namespace

// The language is read at the time of the call, and the result is a plain string that does not
// follow a later change of language.
std::string GetRandomHeroName() {
  const std::string& lang = GameOption::Current().lang;
  if (lang == Lang::kSimplified) return ChineseName(kSimplifiedSurnames, kSimplifiedGivenNames);
  if (lang == Lang::kTraditional) return ChineseName(kTraditionalSurnames, kTraditionalGivenNames);
  // A language other than these three gets an empty name, so a new language needs a list and a
  // branch here.
  return lang == Lang::kEnglish ? Chance::Pick(kEnglishNames) : "";
}

}  // namespace GameHelper
