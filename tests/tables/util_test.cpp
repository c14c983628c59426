/*
 * Pins down number parsing, text formatting, rounding, chance and saturating arithmetic by short
 * lists of inputs and expected results. ExpectEach runs one function over such a list. Where
 * parsing may fail, a LogCapture made before the calls counts the reports, and the chance test
 * scripts its random shares so that the outcome is fixed.
 */
#include "tables/util.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "support/log_capture.h"
#include "support/scripted_random.h"
#include "tables/numbers.h"

namespace {

// Callers name In and Out because types cannot be deduced from nested braces; Function is deduced.
// A failed check prints its input and the remaining cases still run.
template <class In, class Out, class Function>
void ExpectEach(Function function, std::initializer_list<std::pair<In, Out>> cases) {
  for (const auto& [input, output] : cases) EXPECT_EQ(function(input), output) << "of " << input;
}

TEST(Util, ReadsWholeNumbersStrictly) {
  LogCapture log;
  ExpectEach<const char*, int>([](auto text) { return Util::C2Int(text); },
                               {{" 12\t", 12}, {"+7", 7}, {"\u30005\u00A0", 5}, {"-2147483648", INT_MIN}});
  // The third argument is returned for unreadable text when the second is true; otherwise the
  // result is -1. Twelve calls leave six reports, one for each bad text. The comma in 1,000 is
  // refused here, though C2Float accepts 1,234.5.
  for (const char* bad : {"", "1.5", "2147483648", "+-1", "1 2", "1,000"}) {
    EXPECT_EQ(Util::C2Int(bad, true, 9), 9) << bad;
    EXPECT_EQ(Util::C2Int(bad, false, 9), -1) << bad;
  }
  EXPECT_EQ(log.Count("cannot convert to int :"), 6);
}

TEST(Util, ReadsOnlyFiniteDecimals) {
  LogCapture log;
  ExpectEach<const char*, float>([](auto text) { return Util::C2Float(text); },
                                 {{"1e3", 1000}, {" -.5 ", -0.5f}, {"1,234.5", 1234.5f}, {"+1E+07", 1e7f}});
  // A comma may stand between digits before the point, but not first and not after the point. 1e39
  // is too large for a float, yet C2Double reads it below.
  for (const char* bad : {"", "abc", "nan", "inf", "1e39", "1.2,3", ",1"}) {
    EXPECT_FALSE(Util::CanParseFloat(bad)) << bad;
    EXPECT_EQ(Util::C2Float(bad), 0) << bad;
  }
  EXPECT_EQ(log.Count("cannot convert to float :"), 7);
  EXPECT_EQ(Util::C2Double("1e39"), 1e39);
  // An unreadable float is logged without counting as a problem, whereas an unreadable double does
  // count.
  EXPECT_TRUE(log.problems.empty());
  EXPECT_EQ(Util::C2Double("x"), 0);
  EXPECT_EQ(log.problems.size(), 1u);
}

TEST(Util, ListsDropBlankPiecesAndKeepTheRestUntrimmed) {
  // Empty and blank pieces are dropped, so the result can be shorter than the number of separators
  // suggests.
  EXPECT_EQ(Util::String2List("a|| b | |"), (std::vector<std::string>{"a", " b "}));
  EXPECT_TRUE(Util::String2List("").empty());
}

TEST(Util, DictionaryTextKeepsTheFirstPlaceOfEachKey) {
  LogCapture log;
  // 金币 keeps its first place but takes the later value 7, and the third part :9 is ignored. 木材 has
  // no number and counts as 1, the blank piece is dropped, and abc becomes -1.
  EXPECT_EQ(Util::Dict2StringInt(Util::String2DictInt("金币:5|木材| |x:abc|金币:7:9")), "金币:7|木材:1|x:-1");
  EXPECT_EQ(Util::Dict2String(Util::String2Dict("b:0.50|a:2|c")), "b:0.5|a:2|c:1");
  EXPECT_EQ(Util::Dict2StringDouble(Util::String2DictDouble("a:123456789.123456789|b:1e15")),
            "a:123456789.123457|b:1E+15");
  EXPECT_EQ(Util::Dict2StringInt({}), "");
}

TEST(Util, FloatsAreWrittenWithSevenDigits) {
  // Exponents begin at 1e7 on the large side and below 1e-5 on the small one: 9999999 and 0.00001
  // are still written out. 12345678 needs eight digits and is rounded to 1.234568E+07. Negative
  // zero loses its sign.
  ExpectEach<float, const char*>(Util::Float2String, {{0.1f, "0.1"},
                                                      {-120, "-120"},
                                                      {1 / 3.0f, "0.3333333"},
                                                      {9999999, "9999999"},
                                                      {1e7f, "1E+07"},
                                                      {12345678, "1.234568E+07"},
                                                      {1e-5f, "0.00001"},
                                                      {1.5e-6f, "1.5E-06"},
                                                      {-0.0f, "0"}});
}

TEST(Util, DictionaryArithmeticKeepsOrderAndSaturates) {
  // Keys of the first dictionary keep their order and new ones follow: b is 2 + 3, a stops at
  // INT_MAX instead of wrapping, and c comes last.
  EXPECT_EQ(Util::Dict2StringInt(Util::DictAddInt({{"b", 2}, {"a", INT_MAX}}, {{"c", 4}, {"a", 1}, {"b", 3}})),
            "b:5|a:2147483647|c:4");
  EXPECT_EQ(Util::Dict2StringInt(Util::DictMultiInt({{"a", 3}, {"b", -70000}}, 70000)), "a:210000|b:-2147483648");
  EXPECT_EQ(Util::Dict2String(Util::DictMultiFloat(Util::DictAddFloat({{"a", 1}}, {{"a", 0.5f}}), 3)), "a:4.5");
}

TEST(Util, LevelScaledValues) {
  LogCapture log;
  // The value is base plus step times level: 10 + 2.5 * 3 = 17.5, cut to 17, and 0 - 0.5 * 3 =
  // -1.5, cut to -1. A third part is ignored, and blank text is 0 without a report.
  ExpectEach<const char*, int>([](auto text) { return Util::GetRealValue(text, 3); },
                               {{"10|2.5", 17}, {"0|-0.5|9", -1}, {"4", 4}, {"  ", 0}, {"0|1e30", INT_MAX}});
  ExpectEach<const char*, float>([](auto text) { return Util::GetRealValueF(text, 3); },
                                 {{"10|2.5", 17.5f}, {"0.5", 0.5f}, {"", 0}});
  EXPECT_TRUE(log.lines.empty());
}

TEST(Util, RomanNumerals) {
  ExpectEach<int, const char*>(Util::IntToRoman, {{14, "XIV"}, {3999, "MMMCMXCIX"}, {4444, "MMMMCDXLIV"}, {-3, ""}});
  // The second part of the id, 3, becomes the numeral, and the given name replaces the first part.
  EXPECT_EQ(Util::C2RomeNum("火-3-7", "Fire"), "FireIII");
}

TEST(Util, LargeNumbersAreCutToThreeDigits) {
  // Digits are cut, not rounded, so 1999 never shows as 2K. B is the largest unit, which is why
  // huge values grow long, and negative numbers are written unchanged.
  ExpectEach<std::int64_t, const char*>(Util::FormatNumber, {{0, "0"},
                                                             {999, "999"},
                                                             {1000, "1K"},
                                                             {1999, "1.99K"},
                                                             {12345, "12.3K"},
                                                             {999999, "999K"},
                                                             {1234567, "1.23M"},
                                                             {1999999999, "1.99B"},
                                                             {1500000000000, "1500B"},
                                                             {INT64_MAX, "9220000000B"},
                                                             {-1234567, "-1234567"}});
}

TEST(Util, Rounding) {
  // Two leading digits are kept and halves go away from zero: 145 becomes 150 and -155 becomes
  // -160. The result is then limited to the range of int.
  ExpectEach<std::int64_t, int>(
      Util::MakeNumberG2,
      {{99, 99}, {145, 150}, {-155, -160}, {1990, 2000}, {12345, 12000}, {3000000000, INT_MAX}, {INT64_MIN, INT_MIN}});
  ExpectEach<float, const char*>(Util::FormatPercent, {{0.12345f, "12.34%"}, {1, "100%"}, {-0.00001f, "0%"}});
  // Both inputs are exact halves in binary, and each goes to the even digit: 0.125 to 0.12, 0.375
  // to 0.38.
  ExpectEach<float, float>([](float value) { return Util::Round(value, 2); }, {{0.125f, 0.12f}, {0.375f, 0.38f}});
  EXPECT_EQ(Util::ConvertToThousand(1299), 1.2f);
  // With the lower bound 5 above the upper bound 3, the upper one wins.
  EXPECT_EQ(Util::FixValue(0, 5, 3), 3);
}

TEST(Util, Durations) {
  LogCapture log;
  // Hours are not limited to two digits or to a day, and a negative duration shows as zero.
  ExpectEach<int, const char*>(Util::Time2String, {{3661, "01:01:01"}, {360059, "100:00:59"}, {-3661, "00:00:00"}});
}

TEST(Util, ChanceAtTheEdges) {
  const auto random = ScriptedRandom::Install();
  // The weights add up to 4. A share of 0.25 gives 1, which still belongs to the first entry; 0.26
  // gives 1.04 and skips the entry of weight 0. A share of exactly 1 must stay within the list.
  random->shares = {0.25f, 0.26f, 1, 0};
  for (const int expected : {0, 2, 2, 0}) EXPECT_EQ(Util::RandomList({1, 0, 3}), expected);
  EXPECT_EQ(Util::RandomList({}), 0);

  random->defaultShare = 0;
  EXPECT_FALSE(Util::RandomRate(0));
  EXPECT_TRUE(std::isfinite(Util::RandomGaussian()));
  // The first share gives sqrt(-2 * ln(e^-2)) = 2 and the second cos(pi) = -1, so the result lies
  // two spreads below 10. With a spread of 13 - 10 = 3 that is 4.
  random->shares = {std::exp(-2.0f), 0.5f};
  EXPECT_NEAR(Util::RandomGaussian(10, 13), 4, 1e-4);
}

TEST(Saturating, StopsAtTheEndsOfTheRange) {
  ExpectEach<double, int>([](double value) { return Saturating::ToInt(value); },
                          {{-1.9, -1}, {3e9, INT_MAX}, {-INFINITY, INT_MIN}, {NAN, 0}});
  // 2^63 is one more than INT64_MAX. The negated INT64_MIN in the checks below is the same number
  // and stops at the same end.
  EXPECT_EQ(Saturating::ToInt64(0x1p63), INT64_MAX);
  EXPECT_EQ(Saturating::Add64(INT64_MIN, -1), INT64_MIN);
  EXPECT_EQ(Saturating::Subtract64(0, INT64_MIN), INT64_MAX);
  EXPECT_EQ(Saturating::Multiply64(INT64_MIN, -1), INT64_MAX);
  EXPECT_EQ(Saturating::Multiply(-70000, 70000), INT_MIN);
}

}  // namespace
