/*
 * Compares digests, printed as lowercase hex, with the published ones of an empty and a short
 * text.
 */
#include "platform/md5.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

TEST(Md5, MatchesTheStandardsTestSuite) {
  EXPECT_EQ(fmt::format("{:02x}", fmt::join(Md5("").value(), "")), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(fmt::format("{:02x}", fmt::join(Md5("message digest").value(), "")), "f96b697d7cb7938d525a2f31aaf161d0");
}
