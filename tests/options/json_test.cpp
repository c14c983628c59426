/*
 * Reads JSON texts into a Machine and writes it back, checking exact digits, tolerated oddities
 * and the wording of errors. Machine and Part each name their members once, in Members, and that
 * one list serves both directions, so its order is also the order of the written text. Their
 * default values show which members a text left alone.
 */
#include "options/json.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

enum class Kind { plain, fancy };

struct Part {
  std::string id;
  float weight = 1;

  void Members(Json::Archive& member) {
    member("id", id);
    member("weight", weight);
  }
};

struct Machine {
  bool on = true;
  int level = 7;
  std::int64_t money = 0;
  double time = 0;
  Kind kind = Kind::plain;
  Part core;
  std::vector<std::shared_ptr<Part>> parts;
  std::vector<std::string> tags{"new"};
  std::shared_ptr<Part> spare;
  std::optional<int> limit;
  Json::Document extra;

  void Members(Json::Archive& member) {
    member("on", on);
    member("level", level);
    member("money", money);
    member("time", time);
    member("kind", kind);
    member("core", core);
    member("parts", parts);
    member("tags", tags);
    member("spare", spare);
    member("limit", limit);
    member("extra", extra);
  }
};

TEST(Json, WritesBackWhatItReadInTheSameOrderAndDigits) {
  // 9007199254740993 is 2^53 + 1, which a double cannot hold, so money comes back intact only if
  // it is not read through one.
  const std::string text =
      R"({"on":false,"level":-3,"money":9007199254740993,"time":221234567.123456,"kind":1,)"
      R"("core":{"id":"木\"剑","weight":0.1},"parts":[{"id":"a","weight":1234.567}],"tags":["x","y"],)"
      R"("spare":null,"limit":4,"extra":{"z":1,"a":[true]}})";
  Machine machine;
  ASSERT_TRUE(Json::Read(text, machine));
  EXPECT_EQ(machine.core.weight, 0.1f);
  EXPECT_EQ(machine.kind, Kind::fancy);
  EXPECT_EQ(Json::Write(machine), text);
}

TEST(Json, ToleratesMissingUnknownNullAndOversizedMembers) {
  Machine machine;
  // Numbers out of range are clamped: 1e30 to the largest 64-bit integer, -5000000000 to the
  // smallest int. A null empties a list but leaves a nested object as it was, hence no tags but a
  // weight still at 1.
  ASSERT_TRUE(Json::Read(R"({"other":1,"tags":null,"core":null,"money":1e30,"limit":-5000000000})", machine));
  EXPECT_EQ(machine.level, 7);
  EXPECT_EQ(machine.core.weight, 1);
  EXPECT_TRUE(machine.tags.empty());
  EXPECT_TRUE(machine.extra.IsNull());
  EXPECT_EQ(machine.money, std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(machine.limit, std::numeric_limits<int>::min());
}

TEST(Json, NamesTheMemberOfAWrongType) {
  // The hundred thousand brackets are balanced, so it is their depth that gets them refused. An
  // error names the path to the member, counting list items from 0: the second part's id is
  // parts[1].id.
  const std::pair<std::string, const char*> cases[] = {
      {"", "not JSON"},
      {R"({"on":true)", "not JSON"},
      {R"({"extra":{"a":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}}", "not JSON"},
      {"null", "not an object"},
      {"[]", "not an object"},
      {R"({"on":1})", "on: not true or false"},
      {R"({"level":1.5})", "level: not a whole number"},
      {R"({"time":null})", "time: not a number"},
      {R"({"tags":{}})", "tags: not a list"},
      {R"({"extra":3})", "extra: not an object"},
      {R"({"parts":[null]})", "parts[0]: null in a list"},
      {R"({"parts":[{},{"id":5}]})", "parts[1].id: not a string"},
  };
  for (const auto& [text, error] : cases) {
    Machine machine;
    EXPECT_EQ(Json::Read(text, machine).error, error) << text.substr(0, 40);
  }
}

TEST(Json, WhateverItWritesReadsBack) {
  Machine odd;
  odd.time = std::numeric_limits<double>::quiet_NaN();
  // JSON has no NaN or infinity, and \xFF is not valid UTF-8, yet the written text must parse: NaN
  // comes back as 0, infinity as the largest float.
  odd.core = {"broken \xFF text", std::numeric_limits<float>::infinity()};
  Machine read;
  ASSERT_TRUE(Json::Read(Json::Write(odd), read));
  EXPECT_EQ(read.time, 0);
  EXPECT_EQ(read.core.weight, std::numeric_limits<float>::max());
}

}  // namespace
