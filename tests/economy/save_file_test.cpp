/*
 * Checks that a game survives being saved and loaded, whatever state the file or the disk is in.
 * Hand-written saves are loaded and compared with what Save writes back: whole ones, incomplete
 * ones, unreadable ones and ones full of extreme numbers. Other tests make writing fail or kill
 * the process in the middle of it, by means of a limit on file size, and expect the previous file
 * to be intact. Alerts to the player appear only at a later Pass, not in Load or Save themselves.
 */
#include <sys/resource.h>

#include <csignal>

#include "economy/buildings.h"
#include "economy/curse_equipment.h"
#include "economy/hiring.h"
#include "economy/quests.h"
#include "economy/salary.h"
#include "economy/shop.h"
#include "economy/stage_rules.h"
#include "economy/storage.h"
#include "economy/town_fixture.h"
#include "economy/work_lines.h"
#include "platform/files.h"
#include "tables/tables.h"
#include "tables/util.h"

namespace {

using namespace GameHelper;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class SaveFile : public TownTest {
 protected:
  // Like a disk with room for so many bytes of a file.
  static void LimitFileSize(rlim_t bytes) {
    // Only the soft limit is lowered. The hard one stays unlimited, since a process without
    // privileges could not raise it again afterwards. The limit holds for every file the process
    // writes, not just the save.
    const rlimit limit{bytes, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
};

// The text has to match the writer's output exactly: members in the order they are written, and
// all sixteen buildings, because Save adds those that are absent. The value of money is 2^53 + 1,
// which a double cannot hold, so a detour through floating point would show. battleData has its
// keys out of alphabetical order and mixes 1, 2.5 and null, to show that it is passed through
// unchanged.
std::string HandWrittenSave() {
  std::string buildings = R"({"id":"hub","name":"仓库","level":3,"startUpgradeTime":90.5,"reduceUpgradeTime":7})";
  for (const std::string& id : Util::String2List(
           "juyuan|lvdian|workshop|mine|wood|cloth|leather|herb|food|weapon|armor|jewelry|grocery|shop|merge")) {
    buildings += R"(,{"id":")" + id + R"(","name":"n","level":1,"startUpgradeTime":-1.0,"reduceUpgradeTime":0})";
  }
  return R"({"superInit":true,"battleData":{"stageId":3,"team":{"z":[1,2.5],"a":null}},"inbattle":true,
"listCurseEquip":[{"id":"魔剑","enhanceLevel":2,"listWords":["暴击-1","命中-2"]}],"userid":"0a1b",
"speedUpTime":1.5,"preCalculateTime":99.25,"time":100.125,"money":9007199254740993,"moneyAdv":7,"fame":12.3,
"stageDone":9,"stageInfinite":4,"b10001":true,"b10002":false,"b10003":true,"lastSalaryDate":"2026-01-02",
"listQuests":[{"name":"a","desc":"b\nc","questLevel":2,"strNeed":"木剑-1:3","strReward":"金币:50","ExpireTime":900}],
"listInventLines":[{"workLineType":1,"storeType":0,"level":2,"equitmentId":"","num":0,"startTime":5.5,
"totalTime":60,"reduceTime":1,"bUpgrading":true}],"listProduceLinesWeapon":[],
"listProduceLinesArmor":[{"workLineType":0,"storeType":1,"level":1,"equitmentId":"lost","num":4,"startTime":6.5,
"totalTime":70,"reduceTime":2,"bUpgrading":false}],"listProduceLinesJewelry":[],"listProduceLinesGrocery":[],
"listBuildings":[)" +
         buildings + R"(],"strRes":"木材:2.5|lost:3|金属:1","strEquipment":"木剑-1:2|木剑:0",
"strEquipmentExp":"木剑:0.25","strSellLog":"木剑:8","strFlag":"need_guide:0|guide_1:1",
"listEquipmentProduceLogs":["木剑:5"],"listEquipmentInvented":["木剑","lost"],
"listShopSell":[{"id":"木剑","num":2,"leftSellTimeEach":33.5,"isEquipment":true}],
"listShopBuy":[{"id":"木材","num":6,"leftSellTimeEach":0.0,"isEquipment":false}],"lastRefreshBuyListTime":50,
"listFarmStatus":[{"times":3,"stageId":2,"timeStart":1.5,"timeTotal":3600.0,"timeReduce":0.5,"dropOffset":1}],
"listMajorBought":["lost"]})";
}

TEST_F(SaveFile, AHandWrittenFileIsWrittenBackMemberForMember) {
  // The three bytes in front are the UTF-8 byte order mark; it is accepted on reading and not
  // written back.
  LoadSave("\xEF\xBB\xBF" + HandWrittenSave());
  EXPECT_EQ(player->hides, 1);
  // The save holds 2.5 of it; the fraction is kept in the file but not counted here.
  EXPECT_EQ(GetResNum("木材"), 2);
  EXPECT_EQ(GameData::GetFlag("need_guide"), 0);
  // -1 tells a flag that was never set from one that is set to 0.
  EXPECT_EQ(GameData::GetFlag("guide_0"), -1);
  // Ids that are in no table are logged, yet they stay in the game, as the comparison below
  // proves.
  EXPECT_EQ(log.Count(": lost"), 3);

  ASSERT_TRUE(GameData::Save());
  // Only the real line breaks of the raw string are removed. The \n inside the quest's desc is a
  // backslash and a letter here, so it stays.
  EXPECT_EQ(folder.Read("gamesave.save"), Util::ReplaceAll(HandWrittenSave(), "\n", ""));
  EXPECT_THAT(folder.Read("gameoption.save"), HasSubstr("zhs"));
}

TEST_F(SaveFile, ANewGameSurvivesASecondInitAndALoadWithoutAFile) {
  EXPECT_EQ(Game().money, 1000);
  EXPECT_EQ(Game().moneyAdv, 5);
  EXPECT_EQ(Game().lastSalaryDate, "2026-01-14");
  EXPECT_EQ(Game().time, 2571 * 86400 + 43200);
  EXPECT_THAT(Game().userid, testing::MatchesRegex("[0-9a-f]{32}"));

  GameData::SetFlag("seen", 1);
  // With a game already present, Init must not start another; the flag set before it is the
  // witness. Load finds no file and leaves the game alone too.
  GameData::Init();
  GameData::Load();
  EXPECT_TRUE(GameData::RemoveFlag("seen"));
  EXPECT_FALSE(GameData::RemoveFlag("seen"));
}

TEST_F(SaveFile, WhatIsMissingOrOutOfDateIsMended) {
  tables.Add("majors", "open", {{"解锁关卡", "59"}});
  tables.Add("majors", "closed", {{"解锁关卡", "60"}});
  tables.Add("materials", "gold");
  Tables::LoadAll();
  // Of two entries for one building the later wins, so shop ends at level 4. Of the eight quests
  // only the first is whole; the others lack a need or a reward, name an unknown id, ask for a
  // count of 0 or have a part that cannot be read.
  LoadSave(R"({"inbattle":true,"stageDone":64,"listBuildings":[{"id":"shop","level":2},{"id":"shop","level":4}],
               "listMajorBought":["closed","lost","open"],
               "listQuests":[{"name":"whole","strNeed":"木剑:1","strReward":"gold:5"},{"strReward":"gold:5"},
                             {"strNeed":"木剑:1"},{"strNeed":"|","strReward":"gold:5"},
                             {"strNeed":"木剑:1","strReward":"lost:5"},{"strNeed":"lost:1","strReward":"gold:5"},
                             {"strNeed":"木剑:0","strReward":"gold:5"},{"strNeed":"木剑:1","strReward":"gold:5|x"}]})");

  // The save claims a battle but brings no battleData, so the flag is cleared; the hand-written
  // save above has both and keeps it.
  EXPECT_FALSE(Game().inbattle);
  EXPECT_EQ(Game().stageDone, 59);
  EXPECT_EQ(Game().money, 1000);
  // closed needs stage 60, beyond the 59 to which stageDone was lowered, and is taken away. An id
  // that is in no table is kept.
  EXPECT_THAT(Game().listMajorBought, ElementsAre("lost", "open"));
  ASSERT_EQ(Game().listQuests.size(), 1u);
  EXPECT_EQ(Game().listQuests.front()->name, "whole");
  EXPECT_EQ(log.Count("which is dropped"), 7);
  GameData::Save();
  ASSERT_EQ(Game().listBuildings.size(), 16u);
  EXPECT_EQ(Game().listBuildings.front()->level, 4);
  EXPECT_EQ(Game().listBuildings.back()->name, "库房");
}

TEST_F(SaveFile, SpareBlueprintsBecomeFragments) {
  LoadSave(R"({"listBuildings":[],"listEquipmentInvented":["b","c","d"],
               "strRes":"图纸*a:3|图纸*b:3|图纸*c:1|图纸*d:0|图纸*e:1|金属:9"})");
  // An invented piece needs no blueprint, any other keeps one. So a gives up 2, b all 3 and c its
  // 1, which makes 6 fragments; d has none to give and e keeps its only one.
  EXPECT_EQ(Util::Dict2StringDouble(GameData::dictRes),
            "图纸*a:1|图纸*b:0|图纸*c:0|图纸*d:0|图纸*e:1|金属:9|图纸碎片:6");
}

// The quick start lists every piece as invented, curse ones too; and a table may lose an item.
TEST_F(SaveFile, TheInventedListIsKeptWhole) {
  AddItem("epic", 1, {{"基础稀有度", "4"}});
  AddItem("legend", 1, {{"基础稀有度", "5"}});
  AddItem("魔剑", 1, {{"基础稀有度", "6"}});
  Tables::LoadAll();
  LoadSave(R"({"listBuildings":[],"listEquipmentInvented":["木剑","legend","lost","魔剑","epic"]})");

  EXPECT_THAT(Game().listEquipmentInvented, ElementsAre("木剑", "legend", "lost", "魔剑", "epic"));
  EXPECT_EQ(log.Count("the save names an unknown piece of equipment: lost"), 1);
  // Neither the unknown piece nor 魔剑, of rarity 6, can be produced, though both remain in the list
  // and in the file.
  EXPECT_THAT(GetAvailableProduce(EquipmentHelper::StoreType::weapon), ElementsAre("木剑", "legend", "epic"));
  EXPECT_THAT(GetAvailableInvent(), IsEmpty());
  GameData::Save();
  EXPECT_THAT(folder.Read(GameData::kFileName),
              HasSubstr(R"("listEquipmentInvented":["木剑","legend","lost","魔剑","epic"])"));
}

TEST_F(SaveFile, ReplacingTheGameReplacesItsCurseEquipment) {
  AddItem("魔剑", 10, {{"基础稀有度", "6"}});
  Tables::LoadAll();
  // Asks for the item anew at each call, so that it sees the words of the game that is current at
  // that moment.
  const auto words = [] { return EquipmentHelper::GetEquipmentData("魔剑")->listAdditionWords; };
  UnlockCurseEquip("魔剑");
  UnlockCurseEquip("other");
  EXPECT_THAT(words(), IsEmpty());

  LoadSave(HandWrittenSave());
  // other was unlocked in the game before the load and must not carry over.
  EXPECT_THAT(KeysOf(GameData::dictCurseEquip), ElementsAre("魔剑"));
  // Unlocking a piece twice only logs; the words that came with the save are not reset.
  UnlockCurseEquip("魔剑");
  EXPECT_EQ(log.Count("魔剑alreadyUnlock"), 1);
  EXPECT_THAT(words(), ElementsAre("暴击-1", "命中-2"));

  // Without a current game Init creates a new one, unlike the second Init in the test further up.
  GameData::main = nullptr;
  GameData::Init();
  UnlockCurseEquip("魔剑");
  EXPECT_THAT(words(), IsEmpty());
}

TEST_F(SaveFile, AnUnreadableFileIsSetAsideAndNeverOverwritten) {
  const std::string unreadable[] = {"",
                                    "[]",
                                    R"({"money":5})",
                                    R"({"listBuildings":[null]})",
                                    R"({"money":5,"listBuildings":[],"listMajorBought":[1]})",
                                    HandWrittenSave().substr(0, 500)};
  int number = 0;
  for (const std::string& text : unreadable) {
    EXPECT_FALSE(GameData::IsReadable(text)) << text;
    LoadSave(text);
    // A new game has 1000; a 5 would mean that part of the rejected file had been taken over.
    EXPECT_EQ(Game().money, 1000);
    GameData::Save();
    // The first file set aside gets .bad, the following ones .bad.1 up to .bad.5, so no earlier
    // copy is replaced. The Save before it writes a good file in the usual place.
    const std::string name = number == 0 ? "gamesave.save.bad" : "gamesave.save.bad." + std::to_string(number);
    EXPECT_TRUE(Files::Exists(folder.Path(name)));
    EXPECT_EQ(folder.Read(name), text);
    ++number;
  }
  EXPECT_TRUE(GameData::IsReadable(HandWrittenSave()));

  // The notice waits until the player is in town and is then given once, for the last file only;
  // the second Pass adds nothing.
  player->inTown = false;
  Pass(0);
  EXPECT_THAT(player->alerts, IsEmpty());
  player->inTown = true;
  Pass(0);
  Pass(0);
  EXPECT_THAT(player->alerts, ElementsAre("kept as gamesave.save.bad.5"));
}

TEST_F(SaveFile, AFullDiskKeepsTheOldFileAndIsToldOnceUntilASaveSucceeds) {
  GameData::Save();
  const std::string before = folder.Read("gamesave.save");
  // Going over the limit raises SIGXFSZ, which would end the process. With the signal ignored the
  // write fails with an error instead, as on a full disk.
  std::signal(SIGXFSZ, SIG_IGN);
  const auto saveWithRoomFor = [this](rlim_t bytes) {
    // Changes the game, so that a file equal to the old one really means that nothing of the new
    // state got through.
    ChangeMoney(1);
    LimitFileSize(bytes);
    const bool saved = GameData::Save();
    // Lifted again at once, because other writes of the process would fail under it as well.
    LimitFileSize(RLIM_INFINITY);
    Pass(0);
    return saved;
  };

  // A failure that cannot be shown yet must not count as told, so the next one still alerts.
  player->canAlert = false;
  EXPECT_FALSE(saveWithRoomFor(500));
  EXPECT_THAT(player->alerts, IsEmpty());
  player->canAlert = true;
  EXPECT_FALSE(saveWithRoomFor(500));
  EXPECT_FALSE(saveWithRoomFor(500));
  EXPECT_THAT(player->alerts, ElementsAre("wd_save_failed"));
  EXPECT_EQ(folder.Read("gamesave.save"), before);

  // A successful save ends the silence, so the failure after it is announced as a second alert.
  EXPECT_TRUE(saveWithRoomFor(RLIM_INFINITY));
  EXPECT_FALSE(saveWithRoomFor(500));
  EXPECT_EQ(player->alerts.size(), 2u);
}

TEST_F(SaveFile, AGameKilledInTheMiddleOfASaveLoadsTheOneBefore) {
  Game().money = 111;
  GameData::Save();
  Game().money = 222;
  const auto dieAfter500Bytes = [] {
    // SIGKILL cannot be caught, so the process ends in the middle of the write with no chance to
    // clean up.
    std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
    LimitFileSize(500);
    GameData::Save();
  };
  // The statement runs in a child process, so the limit, the handler and the death do not touch
  // this one. Both share the folder, though, and whatever the child left there is what Load finds
  // next.
  EXPECT_EXIT(dieAfter500Bytes(), testing::KilledBySignal(SIGKILL), "");

  GameData::Load();
  EXPECT_EQ(Game().money, 111);
  // A half-written leftover must not stand in the way of the next save.
  EXPECT_TRUE(GameData::Save());
}

// The sanitizers are the judge of overflow here.
TEST_F(SaveFile, AGameWithAbsurdNumbersCanBePlayed) {
  tables.Add("majors", "fighter");
  Tables::LoadAll();
  // The values lie at both ends of int, at the top of a 64-bit integer and far beyond it; each #
  // in the texts below is replaced by one of them.
  for (const char* number : {"2147483647", "-2147483648", "9223372036854775807", "1e300", "-1e300"}) {
    SCOPED_TRACE(number);
    const std::string line = R"([{"workLineType":#,"storeType":#,"level":#,"equitmentId":"木剑","num":#,
                                  "startTime":-1,"totalTime":#,"reduceTime":#}])";
    std::string buildings;
    for (const std::string& id : KeysOf(GameData::dictBuildingData)) {
      buildings += R"({"id":")" + id + R"(","level":#,"startUpgradeTime":#,"reduceUpgradeTime":#},)";
    }
    // Every building entry ends in a comma, so the empty object at the end keeps the array valid.
    const std::string text = R"({"time":#,"speedUpTime":#,"money":#,"moneyAdv":#,"fame":#,"stageDone":#,
        "stageInfinite":#,"lastSalaryDate":"#","lastRefreshBuyListTime":#,"strRes":"金属:#|图纸*木剑:#",
        "strEquipment":"木剑:#|木剑-#:1","strEquipmentExp":"木剑:#","strSellLog":"木剑:#",
        "listEquipmentProduceLogs":["木剑:#","木剑:#"],"listQuests":[{"questLevel":#,"ExpireTime":#}],
        "listShopSell":[{"id":"木剑","num":#,"leftSellTimeEach":#},{"id":"木剑-#","num":5},{"id":"lost","num":#}],
        "listProduceLinesWeapon":)" +
                             line + R"(,"listBuildings":[)" + buildings + "{}]}";
    LoadSave(Util::ReplaceAll(text, "#", number));
    // If the save were set aside as unreadable, everything below would run on a new game and prove
    // nothing.
    ASSERT_EQ(log.Count("unreadable"), 0);

    Pass(1e7);
    for (const auto& [id, building] : GameData::dictBuildingData) building->Upgrade();
    const WorkLine& work = *Game().listProduceLinesWeapon.front();
    EXPECT_GT(GetWorkLineUpgradeCost(work), 0);
    EXPECT_GT(GetWorkLineMaxTime(work.level), 0);
    AddProduceLog(GetProduceResult(work).value());
    RecieveSalary();
    // The save's quest has neither need nor reward, so it may be gone and the list empty.
    GenQuest(Game().listQuests.empty() ? 0 : Game().listQuests.front()->questLevel);
    EXPECT_GE(DraftHero(0, TeamType::kaihuang, "近战").level, 1);
    EXPECT_GT(GetFormTeamCost(StageId::kEndless, TeamType::kaihuang), 0);
    EXPECT_GE(Game().money, 0);
    // Even after all this the game must write a text that it can load again.
    EXPECT_TRUE(GameData::IsReadable(GameData::SaveText()));
  }
}

}  // namespace
