/*
 * Owns the current game and the working dictionaries built from it. A new game is filled by the
 * constructor and installed by MakeCurrent, which replaces every dictionary, so nothing of the
 * previous game remains in them. Buildings and curse equipment are shared between list and
 * dictionary, while the other inventories are parsed from their saved strings. Later lookups go
 * through the dictionaries, and CheckAll brings the work lines up to what the building levels
 * allow.
 */
#include "economy/game_data.h"

#include "economy/buildings.h"
#include "economy/lending.h"
#include "economy/messenger.h"
#include "economy/work_lines.h"
#include "options/game_option.h"
#include "options/player_files.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "tables/util.h"

std::unique_ptr<GameData> GameData::main;
Dict<std::shared_ptr<CurseEquip>> GameData::dictCurseEquip;
Dict<std::shared_ptr<BuildingData>> GameData::dictBuildingData;
DictDouble GameData::dictRes;
DictInt GameData::dictEquipment;
DictFloat GameData::dictEquipmentExp;
DictInt GameData::dictSellLog;
DictInt GameData::dictFlag;
double GameData::tempTime = 0;
std::string GameData::path;

namespace {

struct BuildingName {
  const char* id;
  const char* name;  // Saved, but never shown: titles come from the texts.
};

// Serves both a new game and RestoreMissingBuildings, so an id added here can also reach a game
// saved without it.
constexpr BuildingName kBuildings[] = {
    {Building::kTheatre, "剧院"},   {Building::kInn, "旅店"},     {Building::kWorkshop, "研究工坊"},
    {Building::kMine, "矿场"},      {Building::kWood, "林场"},    {Building::kCloth, "亚麻场"},
    {Building::kLeather, "皮革场"}, {Building::kHerb, "药园"},    {Building::kFood, "农场"},
    {Building::kWeapon, "武器铺"},  {Building::kArmor, "防具铺"}, {Building::kJewelry, "首饰铺"},
    {Building::kGrocery, "杂货铺"}, {Building::kShop, "商店"},    {Building::kMerge, "合成屋"},
    {Building::kWarehouse, "仓库"},
};
constexpr char kRestoredWarehouseName[] = "库房";

constexpr const char* kStartingInventions[] = {
    "木剑",      // Wooden sword.
    "木杖",      // Wooden staff.
    "小刀",      // Knife.
    "木弓",      // Wooden bow.
    "小圆盾",    // Buckler.
    "肮脏皮衣",  // Dirty leathers.
    "治疗药1",   // Healing potion.
    "破布衣",    // Rags.
    "硬面包",    // Hard bread.
};

// Holds no state of its own and reads the statics at each call, so its answers follow whichever
// game is current.
class CurrentGameProgress : public PlayerProgress {
 public:
  int StageDone() const override { return GameData::main ? GameData::main->stageDone : PlayerProgress::StageDone(); }

  // The pointer is borrowed from dictCurseEquip and must not outlive the entry.
  const CurseEquip* FindCurseEquip(std::string_view id) const override {
    const auto found = GameData::dictCurseEquip.find(id);
    return found == GameData::dictCurseEquip.end() ? nullptr : found->second.get();
  }
};

std::shared_ptr<BuildingData> NewBuilding(std::string id, std::string name) {
  return std::make_shared<BuildingData>(BuildingData{.id = std::move(id), .name = std::move(name)});
}

// The dictionary shares the list's records, so a change through one shows in the other. Of two
// records with the same id the later one wins.
template <class Record>
Dict<std::shared_ptr<Record>> IndexById(const RecordList<Record>& list) {
  Dict<std::shared_ptr<Record>> dict;
  for (const auto& record : list) dict[record->id] = record;
  return dict;
}

// Only ever adds: a list that is already longer stays as it is. Each new line is its own copy of
// `idleLine`, so the lines can change independently.
void AddLines(RecordList<WorkLine>& lines, int wanted, const WorkLine& idleLine) {
  while (std::ssize(lines) < wanted) lines.push_back(std::make_shared<WorkLine>(idleLine));
}

}  // namespace

// The clock starts at the present, or the first step would credit all the time since 2019. The
// last salary date is set to yesterday.
GameData::GameData()
    : userid(Util::NewId()),
      time(WallTime()),
      money(platform::Settings().startMoney),
      moneyAdv(platform::Settings().startTickets),
      lastSalaryDate(Clock::FormatDate(Clock::Now() - Clock::kSecondsPerDay)),
      listEquipmentInvented(std::begin(kStartingInventions), std::end(kStartingInventions)) {
  for (const auto& [id, name] : kBuildings) listBuildings.push_back(NewBuilding(id, name));
}

void GameData::Init() {
  // A game that is already current is left alone, but the options are initialised either way.
  if (!main) {
    MakeCurrent(std::make_unique<GameData>());
    tempTime = 0;
  }
  GameOption::Init();
}

void GameData::MakeCurrent(std::unique_ptr<GameData> game) {
  // Destroys the previous game, so pointers into it end here. It has to come before the
  // dictionaries, which are built from `main`.
  main = std::move(game);
  ++generation;
  // What was lent belonged to the game that this one replaces.
  GameHelper::ForgetLent();
  dictBuildingData = IndexById(main->listBuildings);
  dictCurseEquip = IndexById(main->listCurseEquip);
  dictEquipment = Util::String2DictInt(main->strEquipment);
  dictEquipmentExp = Util::String2Dict(main->strEquipmentExp);
  dictRes = Util::String2DictDouble(main->strRes);
  dictSellLog = Util::String2DictInt(main->strSellLog);
  dictFlag = Util::String2DictInt(main->strFlag);

  EquipmentHelper::DropCurseInstances();
  PlayerProgress::Install(std::make_shared<CurrentGameProgress>());
  PlayerFiles::SetFailureListener(SaveNotices::ReportFailedSave);
}

// Adds to the dictionary only; main->listBuildings is not touched. Buildings already present keep
// their records.
void GameData::RestoreMissingBuildings() {
  for (const auto& [id, name] : kBuildings) {
    if (dictBuildingData.contains(id)) continue;
    const bool isWarehouse = std::string_view(id) == Building::kWarehouse;
    dictBuildingData[id] = NewBuilding(id, isWarehouse ? kRestoredWarehouseName : name);
  }
}

std::shared_ptr<BuildingData> GameData::GetBuildingData(const std::string& id) {
  if (auto building = ValueOr(dictBuildingData, id)) return building;
  Log::Error("{}", id);
  Messenger::Current().Alert("not found bd:" + id);
  // This record is not stored, so changes to it are lost and the next call with the same id
  // reports again.
  return NewBuilding(id, "");
}

// Call it after levels have risen. With the workshop at level 7 two invention lines are due, so a
// game with one gets one more and keeps the work on the first.
void GameData::CheckAll() {
  using namespace GameHelper;
  AddLines(main->listInventLines, GetInventLineNum(GetBuildingLevel(Building::kWorkshop)),
           {.workLineType = WorkLine::WorkLineType::invent});
  for (const EquipmentHelper::StoreType st : EquipmentHelper::kStoreTypes) {
    AddLines(*GetListWorkLinesByStoreType(st), GetProduceLineNum(st, GetStoreLevel(st)), {.storeType = st});
  }
}

// A flag set to -1 cannot be told from one that is not set.
int GameData::GetFlag(const std::string& id) { return ValueOr(dictFlag, id, -1); }

void GameData::SetFlag(const std::string& id, int value) { dictFlag[id] = value; }

bool GameData::RemoveFlag(const std::string& id) { return dictFlag.erase(id) > 0; }
