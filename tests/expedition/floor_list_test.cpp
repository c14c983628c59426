/*
 * Checks how AddStageData flattens a stage and its sub-stages into listStageDatas. Floors builds a
 * fresh BattleMain for each call and returns the ids in order, while the fixture loads six small
 * made-up stages.
 */
#include <gmock/gmock.h>

#include "expedition/battle_main.h"
#include "support/log_capture.h"
#include "support/small_tables.h"
#include "tables/stage_helper.h"
#include "tables/tables.h"

namespace {

std::vector<std::string> Floors(const std::string& stage) {
  BattleMain battle;
  battle.AddStageData(stage);
  std::vector<std::string> ids;
  for (const auto& record : battle.listStageDatas) ids.push_back(record->id);
  return ids;
}

class FloorListTest : public testing::Test {
 protected:
  void SetUp() override {
    tables.Add("stages", "1", {{"子关卡", "2|3"}});
    tables.Add("stages", "2", {{"子关卡", "4"}});
    tables.Add("stages", "3");
    tables.Add("stages", "4");
    tables.Add("stages", "5", {{"子关卡", "6|99"}});
    tables.Add("stages", "6", {{"子关卡", "5|3"}});
    Tables::LoadAll();
  }

  SmallTables tables;
  LogCapture log;
};

}  // namespace

TEST_F(FloorListTest, SubStagesFollowDepthFirst) {
  EXPECT_THAT(Floors("1"), testing::ElementsAre("1", "2", "4", "3"));
  EXPECT_THAT(Floors("3"), testing::ElementsAre("3"));
  EXPECT_TRUE(log.problems.empty());
}

// From 5 the walk enters 6, whose link back to 5 is refused as a cycle, then takes 3, and at last
// finds no 99.
TEST_F(FloorListTest, AMissingSubStageOrACycleIsLoggedAndSkipped) {
  EXPECT_THAT(Floors("5"), testing::ElementsAre("5", "6", "3"));
  EXPECT_EQ(log.Count("leads back to itself"), 1);
  EXPECT_EQ(log.Count("no stage 99"), 1);
}
