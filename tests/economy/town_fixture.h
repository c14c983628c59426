// A new game on a test's own tables, clock and data folder, with what the player is told written down.
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "economy/game_data.h"
#include "economy/messenger.h"
#include "support/log_capture.h"
#include "support/small_tables.h"
#include "support/temp_folder.h"
#include "tables/ids.h"

struct RecordingMessenger : Messenger {
  void Alert(const std::string& text) override { alerts.push_back(text); }
  bool CanAlert() const override { return canAlert; }
  void ShowGain(const std::string& title, const DictInt& items) override;
  void HideAllDialogs() override { ++hides; }
  bool IsTownActive() const override { return inTown; }

  bool canAlert = true;
  bool inTown = true;
  int hides = 0;
  std::vector<std::string> alerts;
  std::vector<std::string> gains;  // The title, "=" and dictionary text.
};

// The tables start with "木剑", a sword of level 1 that is invented from the start, sells for 10 and takes 160 points.
class TownTest : public testing::Test {
 protected:
  TownTest();

  static GameData& Game() { return *GameData::main; }
  static void SetLevel(const char* building, int level) { GameData::GetBuildingData(building)->level = level; }
  static void AddQuest(const std::string& need);

  // Adds an item whose price is `price` as long as its real level stays below 10.
  void AddItem(const std::string& id, int level, SmallTables::Cells cells = {}, int price = 10);

  // Moves the wall clock and runs one step of the game's.
  void Pass(double seconds);

  void LoadSave(const std::string& text);

  double now;  // The wall clock; 2026-01-15 12:00 at first.
  LogCapture log;
  TempFolder folder;
  SmallTables tables;
  std::shared_ptr<RecordingMessenger> player = std::make_shared<RecordingMessenger>();
};
