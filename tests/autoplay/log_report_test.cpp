// What a campaign prints of the game's log: each distinct warning and error once, with its count and the stage it
// first came at, and nothing of the info lines.

#include <gmock/gmock.h>

#include "autoplay/log_report.h"
#include "platform/log.h"
#include "tables/lang_helper.h"
#include "town/town_fixture.h"

namespace {

using testing::ElementsAre;

class LogReportTest : public TownTest {};

TEST_F(LogReportTest, EachWarningAndErrorShowsOnceWithItsCountAndTheStageItFirstCameAt) {
  StartTown();
  Autoplay::LogReport log;
  log.Collect(*this);  // The scenes that came up are logged as info.
  EXPECT_THAT(log.Lines(), ElementsAre("the game logged no warning and no error"));

  log.stage = "stage 3";
  LangHelper::GetString("no_such_text");
  log.Collect(*this);
  log.stage = "stage 4";
  LangHelper::GetString("no_such_text");
  Log::Error("not find word:no_such_text");
  LangHelper::GetString("no_such_text");
  log.Collect(*this);

  EXPECT_THAT(log.Lines(), ElementsAre("the game logged 3 warnings and 1 error, 2 distinct:",
                                       "  warning, 3 times, first at stage 3: not find word:no_such_text",
                                       "  error, 1 time, first at stage 4: not find word:no_such_text"));
}

}  // namespace
