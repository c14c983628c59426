// The whole state of one game, with its save file and its clock.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "economy/records.h"
#include "options/json.h"
#include "tables/dict.h"

// The fields stand in the order of the save file. A loaded game's numbers lie within economy/save_limits.h, but
// money, tickets and counts may be as large as their types allow: add to them through economy/storage.h.
struct GameData {
  static constexpr char kFileName[] = "gamesave.save";

  // A new game, starting now.
  GameData();

  bool superInit = false;
  Json::Document battleData;  // The suspended expedition, while `inbattle` is set. Only the expedition can read it.
  bool inbattle = false;
  RecordList<CurseEquip> listCurseEquip;  // The saved copy of dictCurseEquip.
  std::string userid;
  double speedUpTime = 0;       // The shop sells at double speed until then.
  double preCalculateTime = 0;  // `time` before the latest step.
  double time = 0;              // The game clock: seconds since 2019-01-01 00:00 local time.
  std::int64_t money = 0;
  int moneyAdv = 0;  // Black-market tickets.
  float fame = 0;
  int stageDone = -1;      // The highest main stage cleared.
  int stageInfinite = -1;  // The best floor of the endless stage.
  bool b10001 = false;     // The special stages cleared.
  bool b10002 = false;
  bool b10003 = false;
  std::string lastSalaryDate;
  RecordList<Quest> listQuests;
  RecordList<WorkLine> listInventLines;
  RecordList<WorkLine> listProduceLinesWeapon;
  RecordList<WorkLine> listProduceLinesArmor;
  RecordList<WorkLine> listProduceLinesJewelry;
  RecordList<WorkLine> listProduceLinesGrocery;
  RecordList<BuildingData> listBuildings;  // The saved copy of dictBuildingData.
  std::string strRes;                      // The saved forms of the five inventories below.
  std::string strEquipment;
  std::string strEquipmentExp;
  std::string strSellLog;
  std::string strFlag;
  std::vector<std::string> listEquipmentProduceLogs;
  std::vector<std::string> listEquipmentInvented;
  RecordList<ItemInShopInfo> listShopSell;
  RecordList<ItemInShopInfo> listShopBuy;
  int lastRefreshBuyListTime = -3600;
  RecordList<FarmStatus> listFarmStatus;
  std::vector<std::string> listMajorBought;

  void Members(Json::Archive& member);

  // The current game; null until Init or Load.
  static std::unique_ptr<GameData> main;

  // The working copies, which a save flattens into `main` and a load rebuilds from it.
  static Dict<std::shared_ptr<CurseEquip>> dictCurseEquip;
  static Dict<std::shared_ptr<BuildingData>> dictBuildingData;
  static DictDouble dictRes;
  static DictInt dictEquipment;
  static DictFloat dictEquipmentExp;
  static DictInt dictSellLog;
  static DictInt dictFlag;

  // Counts the games made current, so that what began in one game can tell that a load or a delete has replaced it.
  static inline std::uint64_t generation = 0;

  static double tempTime;   // Seconds that have passed but are not credited yet.
  static std::string path;  // The folder of the latest save.

  // Starts a new game unless one is current, then initialises the options.
  static void Init();

  // Never null: an unknown id is reported and answers a building at level 0 that belongs to no game.
  static std::shared_ptr<BuildingData> GetBuildingData(const std::string& id);

  // Adds the idle work lines that the buildings' levels allow.
  static void CheckAll();

  // -1 when the flag is not set.
  static int GetFlag(const std::string& id);
  static void SetFlag(const std::string& id, int value);
  static bool RemoveFlag(const std::string& id);

  // The save file (save_file.cpp).

  // Writes the game and the options. A failure is logged and told to the player, so most callers ignore the result.
  static bool Save();

  // Replaces the game by the save file's. An unreadable file is moved aside and the current game stays.
  static void Load();

  // Moves the save file aside whole, under a name that no earlier one has, and tells the player in the town with the
  // text of `noticeKey`, whose $file$ is that name: for a file that holds what the game cannot use. Until it is moved,
  // no save replaces it.
  static void SetFileAside(const std::string& noticeKey);

  // What Save would write now.
  static std::string SaveText();

  // Whether Load would accept a file of this text.
  static bool IsReadable(std::string_view text);

  // The game clock (game_clock.cpp).

  // One step, every frame: follows the wall clock and credits the whole seconds that have passed.
  static void Go(float deltaTime = 0);
  static void AddSeconds(std::int64_t secc);

  // The wall clock, in the seconds of `time`.
  static double WallTime();

 private:
  static void MakeCurrent(std::unique_ptr<GameData> game);
  static void RestoreMissingBuildings();
  static void FixSaveData();
  static void AdjustDraw();
};
