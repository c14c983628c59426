/*
 * Builds games that start from an emptied save folder and drives them by named taps to the screens
 * worth timing. ScrollThrough and Idle only make lists of closures; nothing moves until TimeFrames
 * calls them one by one, so the game they point to must outlive them. TenfoldAssets makes a second
 * asset folder out of links and one rewritten table, whose rows pass through Fields, CopyOfRow and
 * Line.
 */
#include "game/bench_game.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>

#include "economy/game_data.h"
#include "economy/storage.h"
#include "playtest/screen.h"
#include "tables/equipment_helper.h"
#include "tables/lang_helper.h"
#include "tables/res_helper.h"
#include "tables/util.h"
#include "town/stages/stage_button.h"
#include "town/team/dialog_form_team.h"

namespace {

namespace fs = std::filesystem;

constexpr double kFrame = 1.0 / 30;

fs::path ProgramFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

// The fields of one line of a table: commas part them, and a quoted field may hold commas and doubled quotes.
std::vector<std::string> Fields(const std::string& line) {
  // One empty field stands from the start, so an empty line gives one field and a trailing comma
  // gives an empty last one.
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    // This test comes before the plain quote's, or a doubled quote would toggle twice and be lost:
    // a,"b,""c""" gives a and b,"c".
    if (c == '"' && quoted && i + 1 < line.size() && line[i + 1] == '"') {
      fields.back() += '"';
      ++i;
    } else if (c == '"') {
      quoted = !quoted;
    } else if (c == ',' && !quoted) {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

// Undoes Fields: only a field with a comma or a quote is wrapped, so b,"c" becomes "b,""c""".
std::string Line(const std::vector<std::string>& fields) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) line += ',';
    if (fields[i].find_first_of(",\"") == std::string::npos) {
      line += fields[i];
      continue;
    }
    line += '"';
    for (const char c : fields[i]) line += c == '"' ? std::string("\"\"") : std::string(1, c);
    line += '"';
  }
  return line;
}

// The nth copy of an item's row: its id, its names and the items it is invented from carry the copy's number.
std::string CopyOfRow(const std::vector<std::string>& header, std::vector<std::string> row, int copy) {
  const std::string mark = "·" + std::to_string(copy);
  for (std::size_t i = 0; i < row.size() && i < header.size(); ++i) {
    const bool isName = i == 0 || header[i].starts_with("名称");
    if (isName) row[i] += mark;
    // Prerequisites get the same mark, so each copy refers to items of its own number: a and b in
    // copy 3 become a·3|b·3. An empty list stays empty.
    if (header[i] != "前置条件" || row[i].empty()) continue;
    std::string joined;
    for (const std::string& id : Util::String2List(row[i])) joined += (joined.empty() ? "" : "|") + id + mark;
    row[i] = joined;
  }
  return Line(row);
}

}  // namespace

std::string FreshFolder(const std::string& name) {
  const fs::path folder = ProgramFolder() / "bench-files" / name;
  // remove_all deletes links without following them, so emptying tenfold-assets leaves the shipped
  // files alone.
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder.string();
}

std::string TenfoldAssets() {
  constexpr int kCopies = 10;
  const fs::path shipped = ProgramFolder() / "assets";
  const fs::path folder = FreshFolder("tenfold-assets");
  for (const fs::directory_entry& entry : fs::directory_iterator(shipped)) {
    if (entry.path().filename() != "data") fs::create_directory_symlink(entry.path(), folder / entry.path().filename());
  }
  // data must be a real folder: through a link, the new equipments.csv would be written over the
  // shipped one.
  fs::create_directory(folder / "data");
  for (const fs::directory_entry& entry : fs::directory_iterator(shipped / "data")) {
    if (entry.path().filename() != "equipments.csv") {
      fs::create_symlink(entry.path(), folder / "data" / entry.path().filename());
    }
  }
  std::ifstream table(shipped / "data" / "equipments.csv");
  std::ofstream tenfold(folder / "data" / "equipments.csv");
  std::string line;
  std::getline(table, line);
  tenfold << line << '\n';
  const std::vector<std::string> header = Fields(line);
  std::vector<std::string> rows;
  while (std::getline(table, line)) {
    if (!line.empty()) rows.push_back(line);
  }
  for (const std::string& row : rows) tenfold << row << '\n';
  // The plain rows written above count as the first copy, so five rows become fifty.
  for (int copy = 2; copy <= kCopies; ++copy) {
    for (const std::string& row : rows) tenfold << CopyOfRow(header, Fields(row), copy) << '\n';
  }
  return folder.string();
}

BenchGame::BenchGame(const std::string& name, const std::string& assets, std::uint64_t seed)
    : Driver({.saveDir = FreshFolder(name), .seed = seed, .assets = assets}) {}

void BenchGame::StartLateTown() {
  Start(SceneName::kTown);
  Tap("ClickNo");
  Settle();
  Tap("ClickUI:market");
  Tap("SuperInit");
  Tap("ClickYes");
  Tap("DialogMarket/Hide");
  Settle();
}

void BenchGame::FillStorage() {
  for (const std::string& id : EquipmentHelper::GetAllEquipmentId()) {
    for (int quality = 0; quality <= 4; ++quality) {
      // Quality 0 goes by the plain id and 1 to 4 by keys from WithLevel, so each item is stored
      // under five keys.
      GameHelper::StoreEquipment(quality == 0 ? id : Util::WithLevel(id, quality), 3);
    }
  }
  for (const std::string& id : ResHelper::GetAllDictDataKeys()) {
    GameHelper::StoreRes(id, std::max(1, GameHelper::GetResMax(id)));
  }
}

void BenchGame::HireForNextStage() {
  Tap("ClickUI:stage");
  for (Object* entry : Screen::Named("DialogSelectStage/StageButton")) {
    if (entry->Get<StageButton>()->stageId == GameData::main->stageDone + 1) Tap(*entry);
  }
  TapText(LangHelper::GetString("form_fight"));
  if (TopDialog() == "DialogGuide") Tap("DialogGuide/Hide");
  Tap("DialogFormTeam/FormTeam");
  StepUntil([] { return DialogFormTeam::main->state() == DialogFormTeam::FormState::choosing; });
}

std::vector<BenchGame::Action> BenchGame::ScrollThrough(const Rect& list, int drags) {
  constexpr int kMoves = 6;
  constexpr int kRests = 8;
  // A drag spans two thirds of the list's height: 400 for a list of 600.
  const Vec2 low = list.Centre() + Vec2{0, -list.h / 3};
  const Vec2 high = list.Centre() + Vec2{0, list.h / 3};
  std::vector<Action> actions;
  for (const auto& [from, to] : {std::pair{low, high}, std::pair{high, low}}) {
    for (int drag = 0; drag < drags; ++drag) {
      // Down, six moves, Up and eight rests make 16 actions a drag, so six drags give 192 over
      // both directions.
      actions.push_back([this, from] { Down(from); });
      for (int move = 1; move <= kMoves; ++move) {
        actions.push_back([this, from, to, move] { Move(Lerp(from, to, static_cast<float>(move) / kMoves)); });
      }
      actions.push_back([this] { Up(); });
      for (int rest = 0; rest < kRests; ++rest) actions.push_back([this] { Step(); });
    }
  }
  return actions;
}

std::vector<BenchGame::Action> BenchGame::Idle(int frames) {
  return std::vector<Action>(frames, [this] { Step(); });
}

void TimeFrames(benchmark::State& state, const std::vector<BenchGame::Action>& actions) {
  using SteadyClock = std::chrono::steady_clock;
  std::vector<double> seconds;
  std::size_t next = 0;
  for (auto _ : state) {
    const SteadyClock::time_point start = SteadyClock::now();
    actions[next]();
    seconds.push_back(std::chrono::duration<double>(SteadyClock::now() - start).count());
    // The list starts over when it runs out, so it may be shorter than the iterations but must not
    // be empty.
    next = (next + 1) % actions.size();
  }
  std::ranges::sort(seconds);
  // Picks from the sorted times: of 1500, the median is the one at index 750. The cap keeps the
  // index inside for a share of 1.
  const auto at = [&](double share) {
    return seconds[std::min(seconds.size() - 1, std::size_t(share * seconds.size()))];
  };
  state.counters["median_ms"] = at(0.5) * 1000;
  state.counters["p99_ms"] = at(0.99) * 1000;
  // Here 1 is a whole frame of 33.3 ms, so a median of 5 ms reads 0.15.
  state.counters["median_of_frame"] = at(0.5) / kFrame;
  state.counters["p99_of_frame"] = at(0.99) / kFrame;
}
