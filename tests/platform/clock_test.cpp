/*
 * Checks that a parsed date is the first second of its day, one after 23:59:59 of the day before,
 * and that malformed or impossible dates give nothing.
 */
#include "platform/clock.h"

#include <gtest/gtest.h>

TEST(Clock, DatesReadBackAsTheMidnightThatStartsThem) {
  const Clock::LocalTime evening = *Clock::Parse("2024-02-29T23:59:59");
  EXPECT_EQ(Clock::FormatDate(evening), "2024-02-29");
  EXPECT_EQ(Clock::FormatDate(evening + 1), "2024-03-01");
  EXPECT_EQ(Clock::Parse("2024-03-01"), evening + 1);
}

TEST(Clock, RejectsWhatIsNoDate) {
  for (const char* text : {"", "2023-02-29", "2024-1-1", "yesterday!", "2024-01-01T24:00:00"}) {
    EXPECT_FALSE(Clock::Parse(text)) << text;
  }
}
