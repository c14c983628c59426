/*
 * Plays the quest board by touch, from opening a quest to handing it in, giving it up, extending
 * it or letting it run out. The tests share one fixture, which swaps a quest of known need and
 * reward into the first place of Game().listQuests and then taps through the list, the details and
 * the question that follows. Most tests end with Reload(), so the final numbers are read from the
 * save and not from the objects the test still holds.
 */
#include "economy/storage.h"
#include "options/game_option.h"
#include "tables/ids.h"
#include "tables/lang_helper.h"
#include "town/quests/dialog_quest_detail.h"
#include "town/town_fixture.h"

namespace {

constexpr char kSword[] = "木剑";

// Needs and rewards are written as id:count, so kSword followed by ":3" asks for three swords.
class QuestsTest : public TownTest {
 protected:
  // The first quest on the board becomes one that asks for `need` and pays `reward`.
  std::shared_ptr<Quest> PlantQuest(std::string need, std::string reward, int level = 2, int secondsLeft = 3600) {
    // The board fills by one quest a second.
    const std::size_t full = std::max(1, Game().stageDone / 5 + 2);
    // Waiting for a full board guarantees a first place to overwrite and keeps later fills from
    // disturbing the test. With 38 stages done the board is full at 38 / 5 + 2 = 9 quests.
    StepUntil([&] { return Game().listQuests.size() >= full; });
    auto quest = std::make_shared<Quest>(Quest{.name = "planted",
                                               .questLevel = level,
                                               .strNeed = std::move(need),
                                               .strReward = std::move(reward),
                                               .ExpireTime = static_cast<int>(Game().time) + secondsLeft});
    // The board and the caller share this object, so a test can still change the quest or
    // recognise it by pointer until the next Reload().
    Game().listQuests.at(0) = quest;
    return quest;
  }

  void OpenFirstQuest() {
    Tap("ClickUI:quest");
    Tap("DialogQuestItem");
  }

  // Plain strings can be compared across a Reload(), where pointers to the old quests would be of
  // no use.
  std::vector<std::string> Needs() const {
    std::vector<std::string> needs;
    for (const auto& quest : Game().listQuests) needs.push_back(quest->strNeed);
    return needs;
  }
};

TEST_F(QuestsTest, AQuestDrawnInChineseReadsInTheLanguageChosenSince) {
  StartTown();
  const auto quest = PlantQuest(std::string(kSword) + ":1", std::string(Res::kTicket) + ":1");
  const auto zhs = [](const char* key) { return LangHelper::Find(key)->zhs; };
  quest->name = zhs("q_name_a2") + zhs("q_name_b5");
  quest->desc = zhs("q_desc_5");
  // The language changes only after the Chinese text is stored, so the details must find the
  // entries behind it. The name is two entries joined, and each half has to be translated.
  GameOption::main->lang = Lang::kEnglish;
  OpenFirstQuest();
  EXPECT_EQ(TextOf("DialogQuestDetail/goTitle"), LangHelper::Find("q_name_a2")->en + LangHelper::Find("q_name_b5")->en);
  EXPECT_EQ(TextOf("DialogQuestDetail/goDesc"), LangHelper::Find("q_desc_5")->en);
}

TEST_F(QuestsTest, AQuestPastItsEndShowsNoTimeBelowZero) {
  StartTown();
  const auto quest = PlantQuest(std::string(kSword) + ":1", std::string(Res::kTicket) + ":1");
  Tap("ClickUI:quest");
  // Quests are cleared out on the clock's whole seconds, so one can stay on the board for a moment after its end.
  quest->ExpireTime = static_cast<int>(Game().time) - 2;
  // One frame only, since more could reach the next whole second, when the quest is cleared out.
  Step();
  // The fixture fails the test on the log's error about a negative time.
  EXPECT_TRUE(Shows("00:00:00"));
}

TEST_F(QuestsTest, HandingInTakesTheGoodsPaysAndPutsANewQuestInItsPlace) {
  StartLateTown();
  // From zero, the fame read at the end is exactly what the quest gave.
  Game().fame = 0;
  PlantQuest(std::string(kSword) + ":3", std::string(Res::kTicket) + ":10");
  // Two swords are one short of the need, so Finish stays hidden. Three more make five, and
  // handing in three leaves two.
  GameHelper::StoreEquipment(kSword, 2);
  const int tickets = Game().moneyAdv;
  std::vector<std::string> others = Needs();
  // The first place gets a new quest, so only the other needs must stay the same and in the same
  // order.
  others.erase(others.begin());

  OpenFirstQuest();
  EXPECT_FALSE(Has("Finish"));
  GameHelper::StoreEquipment(kSword, 3);
  Step();
  Tap("Finish");
  Tap("ClickYes");
  EXPECT_EQ(TopDialog(), "DialogGain");
  EXPECT_TRUE(Shows(LangHelper::GetString("wd_mission_got")));
  Tap("DialogGain/OK");

  Reload();
  EXPECT_EQ(GameHelper::GetEquipmentNum(kSword), 2);
  EXPECT_EQ(Game().moneyAdv, tickets + 10);
  EXPECT_FLOAT_EQ(Game().fame, 0.03f * GameHelper::GetFameMax());
  const Quest& next = *Game().listQuests.at(0);
  EXPECT_NE(next.name, "planted");
  EXPECT_GE(next.questLevel, 0);
  EXPECT_LE(next.questLevel, 4);
  std::vector<std::string> after = Needs();
  after.erase(after.begin());
  EXPECT_EQ(after, others);
}

TEST_F(QuestsTest, GivingUpAsksWithOneTicketButTakesTwo) {
  StartLateTown();
  const auto planted = PlantQuest(std::string(kSword) + ":3", std::string(Res::kMoney) + ":100");
  OpenFirstQuest();

  // With no ticket the alert comes at once. With one the question is asked but Yes is refused, and
  // only with two is the quest replaced.
  Game().moneyAdv = 0;
  Tap("GiveUp");
  EXPECT_TRUE(Shows(LangHelper::GetString("wd_change_mission")));
  Tap("DialogAlert/Hide");

  Game().moneyAdv = 1;
  Tap("GiveUp");
  Tap("ClickYes");
  EXPECT_TRUE(Shows(LangHelper::GetString("wd_not_enough_blackmarket_coupon")));
  Tap("DialogAlert/Hide");
  EXPECT_EQ(Game().listQuests.at(0), planted);
  EXPECT_EQ(Game().moneyAdv, 1);

  Game().moneyAdv = 2;
  Tap("GiveUp");
  Tap("ClickYes");
  EXPECT_EQ(TopDialog(), "DialogQuest");
  Reload();
  EXPECT_EQ(Game().moneyAdv, 0);
  EXPECT_NE(Game().listQuests.at(0)->name, "planted");
}

TEST_F(QuestsTest, EachExtensionBuysADayForTwoTickets) {
  StartLateTown();
  const int expiry = PlantQuest(std::string(kSword) + ":3", std::string(Res::kMoney) + ":100")->ExpireTime;
  // Five tickets pay for two extensions, 5 to 3 to 1, and the third is refused. The end therefore
  // moves by two days, not three.
  Game().moneyAdv = 5;
  OpenFirstQuest();
  for (int i = 0; i < 3; ++i) {
    Tap("Extend");
    Tap("ClickYes");
  }
  EXPECT_TRUE(Shows(LangHelper::GetString("wd_not_enough_blackmarket_coupon")));
  Reload();
  EXPECT_EQ(Game().moneyAdv, 1);
  EXPECT_EQ(Game().listQuests.at(0)->ExpireTime, expiry + 2 * 86400);
}

TEST_F(QuestsTest, AQuestThatExpiresWhileItsDetailsAreOpenCanNoLongerBeActedOn) {
  StartLateTown();
  GameHelper::StoreEquipment(kSword, 3);
  for (const char* action : {"Finish", "GiveUp", "Extend"}) {
    // The quest has five seconds left and the clock skips ten while the question is open. Yes must
    // then neither pay, charge nor take swords, nor touch the quest that now holds the first
    // place.
    const auto planted = PlantQuest(std::string(kSword) + ":3", std::string(Res::kTicket) + ":10", 2, 5);
    const int tickets = Game().moneyAdv;
    OpenFirstQuest();
    Tap(action);
    Skip(10);
    Step(2);
    EXPECT_NE(Game().listQuests.at(0), planted) << action;
    Tap("ClickYes");
    EXPECT_EQ(TopDialog(), "DialogQuest") << action;
    Reload();
    EXPECT_EQ(Game().moneyAdv, tickets) << action;
    EXPECT_EQ(GameHelper::GetEquipmentNum(kSword), 3) << action;
  }
}

TEST_F(QuestsTest, WhenNoQuestCanReplaceAFinishedOneItIsOnlyTakenOff) {
  StartTown();
  // Both problems are announced before they can be logged, because the fixture fails a test on an
  // unexpected error.
  ExpectProblem("no equipment for a quest to ask for");
  ExpectProblem("generate quest fail");
  PlantQuest(std::string(kSword) + ":1", std::string(Res::kMoney) + ":100", 0);
  // This has to follow PlantQuest, which waits for the board to fill and so needs quests that can
  // still be drawn.
  Game().listEquipmentInvented.clear();
  const std::size_t count = Game().listQuests.size();
  GameHelper::StoreEquipment(kSword, 1);
  const std::int64_t money = Game().money;
  OpenFirstQuest();
  Tap("Finish");
  Tap("ClickYes");
  Tap("DialogGain/OK");
  Reload();
  EXPECT_EQ(Game().listQuests.size(), count - 1);
  EXPECT_EQ(Game().money, money + 100);
  EXPECT_EQ(GameHelper::GetEquipmentNum(kSword), 0);
}

}  // namespace
