#include "combat/word.h"
#include "economy/storage.h"
#include "expedition/dialog_gameover.h"
#include "expedition/expedition_fixture.h"
#include "tables/ids.h"
#include "tables/scene_names.h"
#include "town/game_main.h"

namespace {

constexpr int kStage = 3;

class FallTest : public ExpeditionTest {
 protected:
  void SetUp() override {
    StartTown(kStage - 1);
    Game().fame = 50;
    fameSpent = 10;
    SendParty(kStage, 30);
  }

  bool NearDeath() const { return Party().GetTotalWordLevel(Word::kNearDeath) > 0; }
};

}  // namespace

TEST_F(FallTest, TheFirstFallLeavesATenthOfTheHitPointsAndOffersTheRevival) {
  const float sanity = Party().san;
  Fall();
  ASSERT_EQ(TopDialog(), "DialogGameover");
  EXPECT_EQ(Party().hp, Party().GetHpMax() / 10);
  EXPECT_LT(Party().san, sanity - 30);
  EXPECT_TRUE(NearDeath());
  EXPECT_FALSE(Battle().HasOutcome());
}

struct Revival {
  const char* button;
  std::function<void(GameData&)> give;
  std::function<void(const GameData&)> expectPaid;
  bool playsVideo = false;
};

class RevivalTest : public FallTest, public testing::WithParamInterface<Revival> {};

TEST_P(RevivalTest, ARevivalThatIsPaidForLetsTheExpeditionGoOn) {
  GetParam().give(Game());
  Fall();
  ASSERT_EQ(TopDialog(), "DialogGameover");
  Tap(std::string("DialogGameover/") + GetParam().button);
  Step(2);
  EXPECT_EQ(TopDialog(), GetParam().playsVideo ? "VideoCard" : "");
  // A video plays to its end first.
  StepUntil([this] { return TopDialog().empty(); });
  Settle();
  GetParam().expectPaid(Game());
  EXPECT_FALSE(Battle().HasOutcome());
  EXPECT_EQ(Scene::ActiveName(), SceneName::kExpedition);
  // The party can go on exploring.
  MapData::MapUnit* cell = NextCell();
  ASSERT_NE(cell, nullptr);
  TapCell(*cell);
  EXPECT_FALSE(Battle().HasOutcome());
}

// Killed in the very frame the revival is paid, after a save of the clock: the revival stands, paid once, and nothing
// is asked again.
TEST_P(RevivalTest, AKillAsTheRevivalIsPaidKeepsItPaidOnce) {
  GetParam().give(Game());
  Fall();
  ASSERT_EQ(TopDialog(), "DialogGameover");
  const int hp = Party().hp;
  Down(Reach(Find(std::string("DialogGameover/") + GetParam().button)));
  Up();
  GameData::Save();
  ASSERT_NO_FATAL_FAILURE(KillAndResume());
  DismissAlerts();
  EXPECT_EQ(Probe::Dialogs(), std::vector<std::string>{});
  GetParam().expectPaid(Game());
  EXPECT_EQ(Party().hp, hp);
  EXPECT_TRUE(NearDeath());
  MapData::MapUnit* cell = NextCell();
  ASSERT_NE(cell, nullptr);
  TapCell(*cell);
  EXPECT_FALSE(Battle().HasOutcome());
}

INSTANTIATE_TEST_SUITE_P(
    EachWay, RevivalTest,
    testing::Values(Revival{"ClickDianquan", [](GameData& game) { game.moneyAdv = 5; },
                            [](const GameData& game) { EXPECT_EQ(game.moneyAdv, 5 - (kStage / 10 + 1)); }},
                    Revival{"ClickDili", [](GameData&) { GameHelper::StoreRes(Res::kReviveTicket, 2); },
                            [](const GameData&) { EXPECT_EQ(GameHelper::GetResNum(Res::kReviveTicket), 1); }},
                    Revival{"ClickGuanggao", [](GameData&) {}, [](const GameData&) {}, true}),
    [](const auto& info) { return std::string(info.param.button); });

// The fall and its question are stored as they come: a game killed at the question, at once or after a save of the
// clock, asks it again as it starts, before the town could send a party over the fallen one, over the floor as the
// party left it, with the party as it fell, nothing paid and no turn played.
TEST_F(FallTest, AKillAtTheRevivalQuestionAsksItAgainAsTheGameStarts) {
  Game().moneyAdv = 5;
  Fall();
  ASSERT_EQ(TopDialog(), "DialogGameover");
  const int hp = Party().hp;
  const float sanity = Party().san;
  const float food = Party().food;
  const std::string floor = Json::Document::Of(Floor()).Text();
  for (const bool clockSaved : {false, true}) {
    if (clockSaved) {
      StepSeconds(2);
      GameData::Save();
    }
    ASSERT_NO_FATAL_FAILURE(KillAndStart("DialogGameover")) << clockSaved;
    EXPECT_FALSE(GameMain::noticeFetched);
    StepSeconds(3);
    ASSERT_EQ(TopDialog(), "DialogGameover");
    EXPECT_TRUE(FloorLaid());
    EXPECT_EQ(Json::Document::Of(Floor()).Text(), floor);
    EXPECT_EQ(Party().hp, hp);
    EXPECT_EQ(Party().san, sanity);
    EXPECT_EQ(Party().food, food);
    EXPECT_TRUE(NearDeath());
    EXPECT_FALSE(Battle().HasOutcome());
    EXPECT_EQ(Game().moneyAdv, 5);
  }
  // The question answers as the first time did.
  Tap("DialogGameover/ClickDianquan");
  Step(2);
  EXPECT_EQ(Game().moneyAdv, 5 - (kStage / 10 + 1));
  EXPECT_EQ(TopDialog(), "");
}

// A fall in a fight comes before the rest of its turn; the question comes back with that turn still to play out.
TEST_F(FallTest, AFallInAFightComesBackWithTheRestOfItsTurn) {
  MapData::MapUnit* monster = WalkToAMonster();
  ASSERT_NE(monster, nullptr);
  Party().hp = 0;
  Party().food = 40;
  TapCell(*monster);
  ASSERT_EQ(TopDialog(), "DialogGameover");
  ASSERT_GT(Probe::LockCount(), 1);  // The fight's turn is still to come.
  ASSERT_NO_FATAL_FAILURE(KillAndStart("DialogGameover"));
  EXPECT_EQ(Party().food, 40);
  // The turn plays out behind the question: food is spent on it, once.
  StepSeconds(2);
  EXPECT_LT(Party().food, 40);
  const float food = Party().food;
  StepSeconds(2);
  EXPECT_EQ(Party().food, food);
  EXPECT_EQ(TopDialog(), "DialogGameover");
}

TEST_F(FallTest, ARevivalThatCannotBePaidForIsOfferedGreyAndDoesNothing) {
  Game().moneyAdv = 0;
  Fall();
  ASSERT_EQ(TopDialog(), "DialogGameover");
  Tap("DialogGameover/ClickDili");
  Step(2);
  EXPECT_EQ(TopDialog(), "DialogGameover");
  Tap("DialogGameover/ClickDianquan");
  Step(2);
  EXPECT_EQ(TopDialog(), "DialogGameover");
}

TEST_F(FallTest, GivingUpHalvesTheTakeAndBanksTheMoneyInItOnce) {
  SceneTransfer::dictItemsTakeBack = {{Res::kMetal, 7}, {Res::kTicket, 1}, {Res::kMoney, 100}};
  SceneTransfer::moneyTakeBack = 35;
  Game().moneyAdv = 0;
  const std::int64_t money = Game().money;
  const int metal = GameHelper::GetResNum(Res::kMetal);
  Fall();
  Tap("DialogGameover/GiveUp");
  CloseGain();
  StepUntil([] { return Scene::ActiveName() == SceneName::kTown; });
  EXPECT_EQ(GameHelper::GetResNum(Res::kMetal), metal + 3);
  EXPECT_EQ(Game().moneyAdv, 0);
  EXPECT_EQ(Game().money, money + 50 + 17);
  // The stage was never cleared: the fame paid comes back less 25, once.
  EXPECT_EQ(Game().fame, 50 + 10 - 25);
  EXPECT_FALSE(Game().inbattle);
}

TEST_F(FallTest, ASecondFallInAFightEndsTheExpeditionOnce) {
  Party().AddBuff(Buff::Of(Word::kNearDeath, 1, 180));
  MapData::MapUnit* monster = WalkToAMonster();
  ASSERT_NE(monster, nullptr);
  // The fight's own death check ends the run, and the turn that follows it 0.6 s later, which would find the party
  // fallen again (no food to heal it), does not run.
  SceneTransfer::dictItemsTakeBack = {{Res::kMetal, 8}};
  SceneTransfer::moneyTakeBack = 40;
  Party().hp = 0;
  Party().food = 40;
  TapCell(*monster);
  StepSeconds(2);
  ASSERT_TRUE(Battle().HasOutcome());
  EXPECT_EQ(SceneTransfer::dictItemsTakeBack.at(Res::kMetal), 4);
  EXPECT_EQ(SceneTransfer::moneyTakeBack, 20);
  EXPECT_EQ(Game().fame, 50 + 10 - 25);
  EXPECT_EQ(Probe::Dialogs(), std::vector<std::string>{"DialogGain"});
}
