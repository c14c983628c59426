// Small tables, default options and a player whose progress a test sets.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "options/game_option.h"
#include "support/fresh_tables.h"
#include "support/log_capture.h"
#include "support/small_tables.h"
#include "tables/dict.h"
#include "tables/player_progress.h"
#include "tables/tables.h"

using Strings = std::vector<std::string>;

// Stands in for the player's progress; a stage of -1 is the state before a test sets one.
struct FakeProgress : PlayerProgress {
  int stageDone = -1;
  Dict<CurseEquip> curses;

  int StageDone() const override { return stageDone; }

  // The result points into `curses`, so do not keep it across a change of that map.
  const CurseEquip* FindCurseEquip(std::string_view id) const override {
    return curses.contains(id) ? &curses.at(id) : nullptr;
  }
};

class TablesTest : public testing::Test {
 protected:
  // Clears what an earlier test left behind before installing new options and progress. Nothing is
  // loaded here: a test first edits `tables` and then loads.
  TablesTest() {
    ForgetOptions();
    ForgetTables();
    GameOption::main = std::make_shared<GameOption>();
    PlayerProgress::Install(progress);
  }

  SmallTables tables;
  LogCapture log;
  std::shared_ptr<FakeProgress> progress = std::make_shared<FakeProgress>();
};
