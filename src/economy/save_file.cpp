// Writing the game to its file, reading it back, and bringing what was read up to date.
#include <algorithm>

#include "economy/class_store.h"
#include "economy/game_data.h"
#include "economy/lending.h"
#include "economy/messenger.h"
#include "economy/quests.h"
#include "economy/save_limits.h"
#include "economy/storage.h"
#include "economy/unknown_ids.h"
#include "economy/work_lines.h"
#include "engine/frame_time.h"
#include "options/game_option.h"
#include "options/player_files.h"
#include "platform/files.h"
#include "platform/log.h"
#include "tables/ids.h"
#include "tables/util.h"

namespace {

// An unreadable file could not be moved aside and is still where a save would go, with the notice that its move waits
// to give.
bool unreadableFileInTheWay = false;
// Save passes this key back in when it tries the move again, so a move that succeeds late still
// gives the notice it was asked for.
std::string inTheWayNotice;

constexpr char kUnreadableNotice[] = "wd_save_set_aside";

// JSON that parses can still be no save: `{}` is refused here for want of listBuildings before
// anything is read into `game`.
Json::Status ReadGame(std::string_view text, GameData& game) {
  const std::optional<Json::Document> document = Json::Document::Parse(text);
  if (!document) return {"not JSON"};
  if (!document->Has("listBuildings")) return {"no listBuildings"};
  return document->ReadInto(game);
}

// Tries ".bad", then ".bad.1", ".bad.2" and so on, so that the rename cannot replace a file set
// aside earlier.
std::string FreeNameForUnreadableFile() {
  const std::string plain = std::string(GameData::kFileName) + ".bad";
  std::string name = plain;
  for (int number = 1; Files::Exists(PlayerFiles::Path(name)); ++number) name = fmt::format("{}.{}", plain, number);
  return name;
}

void SetUnreadableFileAside(const std::string& noticeKey) {
  const std::string file = PlayerFiles::Path(GameData::kFileName);
  const std::string name = FreeNameForUnreadableFile();
  if (const std::error_code error = Files::Rename(file, PlayerFiles::Path(name))) {
    // A failed rename matters only while the file is still there. If it has gone, nothing is left
    // to protect and saving may go on.
    const bool stillThere = Files::Exists(file);
    if (stillThere) Log::Error("cannot move the unreadable save aside: {}", error.message());
    // The flag must be tested before the next line sets it: Save comes back here on each attempt,
    // and only the first failure in a row is to be reported.
    if (stillThere && !unreadableFileInTheWay) SaveNotices::ReportFailedSave();
    unreadableFileInTheWay = stillThere;
    inTheWayNotice = noticeKey;
    return;
  }
  unreadableFileInTheWay = false;
  SaveNotices::ReportSetAside(name, noticeKey);
}

// Copies the pointers, so the list shares its records with the dictionary. The keys are dropped.
template <class Record>
RecordList<Record> RecordsOf(const Dict<std::shared_ptr<Record>>& dict) {
  RecordList<Record> list;
  list.reserve(dict.size());
  for (const auto& entry : dict) list.push_back(entry.second);
  return list;
}

}  // namespace

void GameData::SetFileAside(const std::string& noticeKey) { SetUnreadableFileAside(noticeKey); }

// The inventories live in static dictionaries while the game runs, so their text and list forms in
// `main` are out of date until this refills them. Anything that writes `main` must do this first.
std::string GameData::SaveText() {
  const GameHelper::LentInSave lent;
  main->strEquipment = Util::Dict2StringInt(lent.Equipment());
  main->strEquipmentExp = Util::Dict2String(dictEquipmentExp);
  main->strRes = Util::Dict2StringDouble(dictRes);
  main->strSellLog = Util::Dict2StringInt(dictSellLog);
  main->strFlag = Util::Dict2StringInt(dictFlag);
  main->listBuildings = RecordsOf(dictBuildingData);
  main->listCurseEquip = RecordsOf(dictCurseEquip);
  return Json::Write(*main);
}

// Tries a pending move again first, and does not write the game while the unreadable file holds
// its place, since that would overwrite it. Options are saved whatever became of the game, and the
// result is true only when both were written.
bool GameData::Save() {
  path = Files::DataFolder();
  if (unreadableFileInTheWay) SetUnreadableFileAside(inTheWayNotice);
  const bool gameSaved = !unreadableFileInTheWay && PlayerFiles::Write(kFileName, SaveText());
  const bool optionsSaved = GameOption::Save();
  return gameSaved && optionsSaved;
}

// Applies the same test as Load, but to a local game that never becomes the current one.
bool GameData::IsReadable(std::string_view text) {
  GameData game;
  return static_cast<bool>(ReadGame(text, game));
}

// A missing file is no error: the current game stays as it is. The file is read into a fresh
// object, so a failure halfway through cannot leave a half-read game in `main`.
void GameData::Load() {
  Time::SetTargetFrameRate(Time::kNormalFrameRate);
  GameOption::Load();
  unreadableFileInTheWay = false;
  if (!Files::Exists(PlayerFiles::Path(kFileName))) return;

  auto game = std::make_unique<GameData>();
  const std::optional<std::string> text = PlayerFiles::Read(kFileName);
  const Json::Status status = text ? ReadGame(*text, *game) : Json::Status{"cannot be opened"};
  if (!status) {
    Log::Error("{} is unreadable: {}", kFileName, status.error);
    SetUnreadableFileAside(kUnreadableNotice);
    return;
  }

  // Must come before the steps below, which work on `main` and the static dictionaries rather than
  // on `game`.
  MakeCurrent(std::move(game));
  FixSaveData();
  AdjustDraw();
  LogUnknownIds();
  Messenger::Current().HideAllDialogs();
}

// The limits go first, so that the later steps work with numbers already in range.
void GameData::FixSaveData() {
  SaveLimits::Apply();
  GameHelper::DropUnusableQuests();
  GameHelper::DropMajorsBeyondProgress();
  RestoreMissingBuildings();
  if (main->battleData.IsNull()) main->inbattle = false;
}

// One blueprint of an item is all a player can use, and none once it is invented; the rest become fragments.
void GameData::AdjustDraw() {
  // Goes through a list of ids, because the body itself writes to dictRes and may add the fragment
  // entry.
  for (const std::string& id : KeysOf(dictRes)) {
    if (!Res::IsBlueprint(id)) continue;
    const int held = GameHelper::GetResNum(id);
    const int kept = GameHelper::IsEquipmentInvented(Res::EquipmentOfBlueprint(id)) ? 0 : 1;
    // With 3 held and the item not invented, 1 stays and 2 become fragments; once it is invented,
    // 0 stay and all 3 do.
    if (held > kept || kept == 0) dictRes[id] = kept;
    if (held > kept) GameHelper::StoreRes(Res::kBlueprintFragment, held - kept);
  }
}
