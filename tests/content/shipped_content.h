// The fixture of the tests that check the game's own tables, as built.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/resources.h"
#include "support/log_capture.h"
#include "support/paths.h"
#include "tables/equipment_helper.h"
#include "tables/ids.h"
#include "tables/major_helper.h"
#include "tables/monster_helper.h"
#include "tables/res_helper.h"
#include "tables/stage_helper.h"
#include "tables/tables.h"

// Loads the built tables afresh for each test and fails the test if anything was logged, be it
// while loading or during its lookups.
class ShippedContent : public testing::Test {
 protected:
  ShippedContent() {
    // The folder has to be set before the tables are loaded from it.
    Resources::SetFolder(BuildDir() + "/assets");
    Tables::LoadAll();
  }

  // Lookups and conversions log what they cannot make sense of, some as mere information.
  void TearDown() override { EXPECT_EQ(log_.lines, std::vector<std::string>{}); }

  static auto Materials() { return Records(ResHelper::GetAllDictDataKeys(), ResHelper::GetResData); }
  static auto Equipment() { return Records(EquipmentHelper::GetAllEquipmentId(), EquipmentHelper::GetTableRecord); }
  static auto Classes() { return Records(MajorHelper::GetAllMajors(), MajorHelper::GetMajorData); }
  static auto Monsters() { return Records(MonsterHelper::GetAllDictDataKeys(), MonsterHelper::GetMonsterData); }
  // GetStageData also takes a number, so its name alone would not settle which function to pass.
  // The lambda picks the text version, and the plus turns it into the plain function pointer that
  // Records expects.
  static auto Floors() {
    return Records(
        StageHelper::GetAllDictDataKeys(), +[](std::string_view id) { return StageHelper::GetStageData(id); });
  }

 private:
  template <class Data>
  static std::vector<RecordPtr<Data>> Records(const std::vector<std::string>& ids,
                                              RecordPtr<Data> (*lookup)(std::string_view)) {
    // Keeps the order of the ids and stores whatever the lookup returns.
    std::vector<RecordPtr<Data>> records;
    records.reserve(ids.size());
    for (const std::string& id : ids) records.push_back(lookup(id));
    return records;
  }

  // As a member it exists before the constructor body runs, so messages from loading are caught
  // too.
  LogCapture log_;
};
