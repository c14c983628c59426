/*
 * Puts a test's own clock, data folder, random seed, messenger and tables in place, and only then
 * starts the game on them. The helpers change that setup through the same members, so an item
 * added later reaches the game only after another Tables::LoadAll.
 */
#include "economy/town_fixture.h"

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/random.h"
#include "platform/settings.h"
#include "support/fresh_game.h"
#include "tables/tables.h"
#include "tables/util.h"

void RecordingMessenger::ShowGain(const std::string& title, const DictInt& items) {
  gains.push_back(title + "=" + Util::Dict2StringInt(items));
}

TownTest::TownTest() : now(*Clock::Parse("2026-01-15T12:00:00")) {
  // The source reads the member at each call, so changing `now` is enough to move the clock.
  Clock::SetSource([this] { return now; });
  Files::SetDataFolder(folder.Path());
  Random::Seed(1);
  Messenger::Install(player);
  platform::Settings().startMoney = 1000;
  platform::Settings().startTickets = 5;

  for (const char* key : {"wd_not_enough_money", "wd_save_failed", "wd_welcome_vorlax_hub"}) tables.Add("lang", key);
  tables.Add("lang", "wd_save_set_aside", {{"简中", "kept as $file$"}});
  for (int stage = 0; stage <= StageId::kLastMain; ++stage) {
    tables.Add("stages", std::to_string(stage), {{"等级", std::to_string(stage + 1)}});
  }
  AddItem("木剑", 1);
  ForgetGame();
  GameData::Init();
  Tables::LoadAll();
}

void TownTest::AddQuest(const std::string& need) {
  Game().listQuests.push_back(std::make_shared<Quest>(Quest{.strNeed = need}));
}

void TownTest::AddItem(const std::string& id, int level, SmallTables::Cells cells, int price) {
  // emplace keeps a cell that the caller has already given, so these two are only defaults.
  cells.emplace("穿戴等级", std::to_string(level));
  cells.emplace("制造材料", "金属:" + std::to_string(price));
  tables.Add("equipments", id, cells);
}

void TownTest::Pass(double seconds) {
  // The clock moves first so that the step sees the time as already passed.
  now += seconds;
  GameData::Go();
}

void TownTest::LoadSave(const std::string& text) {
  folder.Write(GameData::kFileName, text);
  GameData::Load();
}
