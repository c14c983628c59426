// A game killed at any moment of an ending starts again on the files as they are: it shows that ending again, or finds
// it banked, and nothing is counted twice or not at all.
#include <numeric>

#include "economy/storage.h"
#include "expedition/expedition_fixture.h"
#include "tables/ids.h"
#include "tables/lang_helper.h"
#include "tables/scene_names.h"
#include "town/game_main.h"

namespace {

constexpr char kExtraReward[] = "额外奖励";

int EquipmentHeld() {
  return std::accumulate(GameData::dictEquipment.begin(), GameData::dictEquipment.end(), 0,
                         [](int sum, const auto& entry) { return sum + entry.second; });
}

// What the game holds, as far as an ending can change it.
struct Holdings {
  std::int64_t money = 0;
  int tickets = 0;
  float fame = 0;
  int metal = 0;
  int stageDone = 0;
  int stageInfinite = 0;
  int equipment = 0;

  static Holdings Now() {
    const GameData& game = *GameData::main;
    return {game.money,     game.moneyAdv,      game.fame,      GameHelper::GetResNum(Res::kMetal),
            game.stageDone, game.stageInfinite, EquipmentHeld()};
  }
};

class EndingTest : public ExpeditionTest {
 public:
  using ExpeditionTest::Fall;

  // A run on `stage` with a take of 7 metal, a ticket and 35 gold, and 40 fame left after paying 10 to set out.
  void SendWithTake(int stage, int stageDone, const Dress& dress = {}) {
    StartTown(stageDone);
    Game().fame = 40;
    fameSpent = 10;
    SendParty(stage, stage == StageId::kEndless ? 60 : 30, dress);
    DismissAlerts();
    SceneTransfer::dictItemsTakeBack = {{Res::kMetal, 7}, {Res::kTicket, 1}};
    SceneTransfer::moneyTakeBack = 35;
  }

  // Taps the retreat button and says yes to each question it asks, until the run has ended.
  void Retreat() {
    ClearSight();
    Tap("ForceBackTown");
    for (int question = 0; question < 3 && !Battle().HasOutcome(); ++question) {
      StepUntil([this] { return TopDialog() == "DialogConfirm"; });
      Tap("DialogConfirm/ClickYes");
    }
  }
};

struct Ending {
  const char* name;
  int stage;
  int stageDone;
  bool scroll;                             // The party carries a return scroll.
  std::function<void(EndingTest&)> begin;  // From a run with its take to the first frame of the ending.
  const char* text;                        // The key of the first gain dialog.
  bool reward;                             // A second gain dialog shows the stage reward.
  int rewardOverStars;                     // Reward items beyond the stars and the party's extra reward.
  std::function<void(const Holdings& before, const Holdings& ended)> expectEnded;  // What the ending changed.
};

enum class Moment { kFirstFrame, kGainDialog, kBetweenGainDialogs };

struct Kill {
  Ending ending;
  Moment moment;
};

void PrintTo(const Kill& kill, std::ostream* out) { *out << kill.ending.name; }

class EndingKillTest : public EndingTest, public testing::WithParamInterface<Kill> {};

TEST_P(EndingKillTest, ShowsTheSameEndingAgainOrFindsItBanked) {
  const Ending& ending = GetParam().ending;
  SendWithTake(ending.stage, ending.stageDone, ending.scroll ? Dress(CarryScroll) : Dress());
  const Holdings before = Holdings::Now();
  ASSERT_NO_FATAL_FAILURE(ending.begin(*this));
  ASSERT_TRUE(Battle().HasOutcome());
  const Holdings ended = Holdings::Now();
  ending.expectEnded(before, ended);
  const DictInt take = SceneTransfer::dictItemsTakeBack;
  const int money = SceneTransfer::moneyTakeBack;
  const int rewardCount = (ending.stage == StageId::kEndless ? 0 : Battle().GetStars()) +
                          std::max(0, Party().GetWordLevel(kExtraReward)) + ending.rewardOverStars;
  // What the banked take gives: the tickets and fame in it go to their counters.
  const auto expectBanked = [&] {
    EXPECT_EQ(Game().money, ended.money + money);
    EXPECT_EQ(Game().moneyAdv, ended.tickets + ValueOr(take, Res::kTicket));
    EXPECT_EQ(Game().fame, ended.fame + static_cast<float>(ValueOr(take, Res::kFame)));
    EXPECT_EQ(GameHelper::GetResNum(Res::kMetal), ended.metal + ValueOr(take, Res::kMetal));
    EXPECT_EQ(Game().stageDone, ended.stageDone);
    EXPECT_EQ(Game().stageInfinite, ended.stageInfinite);
    if (ending.reward) {
      EXPECT_EQ(EquipmentHeld(), ended.equipment + rewardCount);
    }
  };

  switch (GetParam().moment) {
    case Moment::kFirstFrame:
      break;
    case Moment::kGainDialog:
      StepSeconds(2);
      GameData::Save();  // As the clock's quest refresh saves.
      break;
    case Moment::kBetweenGainDialogs:
      CloseGain();
      ASSERT_EQ(TopDialog(), "DialogGain");
      break;
  }

  if (GetParam().moment == Moment::kBetweenGainDialogs) {
    Restart();
    PassOpening();
    EXPECT_FALSE(Game().inbattle);
    expectBanked();
    return;
  }
  Restart();
  PassOpening();
  // The town shows the stored ending at once, before a new party could set out over it.
  ASSERT_TRUE(Game().inbattle);
  StepUntil([this] { return Scene::ActiveName() == SceneName::kExpedition && TopDialog() == "DialogGain"; });
  // The town it passed through fetched no notice: the town that the ending leads to does.
  EXPECT_FALSE(GameMain::noticeFetched);
  // The ending's fame and progress were stored with it, once.
  EXPECT_EQ(Holdings::Now().fame, ended.fame);
  EXPECT_EQ(Game().stageDone, ended.stageDone);
  EXPECT_EQ(Game().stageInfinite, ended.stageInfinite);
  ASSERT_EQ(TopDialog(), "DialogGain");
  // It stands over the floor the party was on, laid as the player left it, with no turn played under it; a stage won
  // had left its last floor, which had faded away.
  const std::string floor = Json::Document::Of(Floor()).Text();
  const float food = Party().food;
  StepSeconds(3);
  ASSERT_EQ(TopDialog(), "DialogGain");
  EXPECT_EQ(FloorLaid(), std::string_view(ending.text) != "wd_win");
  EXPECT_EQ(Json::Document::Of(Floor()).Text(), floor);
  EXPECT_EQ(Party().food, food);
  EXPECT_TRUE(Shows(LangHelper::GetString(ending.text)));
  EXPECT_EQ(SceneTransfer::dictItemsTakeBack, take);
  EXPECT_EQ(SceneTransfer::moneyTakeBack, money);
  // Nothing but the dialog answers: no leaving, no retreat, no turn.
  Battle().TempLeave();
  Battle().ForceBackTown();
  Step();
  EXPECT_EQ(Probe::Dialogs(), std::vector<std::string>{"DialogGain"});

  CloseGain();
  if (ending.reward) {
    ASSERT_EQ(TopDialog(), "DialogGain");
    EXPECT_TRUE(Shows(LangHelper::GetString("wd_more_reward")));
    CloseGain();
  }
  StepUntil([] { return Scene::ActiveName() == SceneName::kTown; });
  Step();
  EXPECT_TRUE(GameMain::noticeFetched);
  EXPECT_FALSE(Game().inbattle);
  expectBanked();
}

void FameIs(const Holdings& ended, float fame) { EXPECT_EQ(ended.fame, fame); }

const Ending kEndings[] = {
    {"FirstClear", 3, 2, false, [](EndingTest&) { BattleMain::main->Win(); }, "wd_win", true, 3,
     [](const Holdings& before, const Holdings& ended) {
       EXPECT_EQ(ended.stageDone, 3);
       FameIs(ended, 0);
       EXPECT_EQ(ended.equipment, before.equipment);
     }},
    {"Replay", 3, 3, false, [](EndingTest&) { BattleMain::main->Win(); }, "wd_win", true, 0,
     [](const Holdings&, const Holdings& ended) {
       EXPECT_EQ(ended.stageDone, 3);
       FameIs(ended, 40 + 10);
       EXPECT_EQ(SceneTransfer::dictItemsTakeBack.at(Res::kFame), 15);
     }},
    {"Fall", 3, 2, false,
     [](EndingTest& t) {
       Team::main->san = 2;  // Too little to stand up again.
       t.Fall();
     },
     "wd_gameover1", false, 0,
     [](const Holdings&, const Holdings& ended) {
       FameIs(ended, 40 + 10 - 25);
       EXPECT_EQ(SceneTransfer::dictItemsTakeBack.at(Res::kTicket), 0);
     }},
    {"GiveUp", 3, 2, false,
     [](EndingTest& t) {
       t.Fall();
       ASSERT_EQ(t.TopDialog(), "DialogGameover");
       t.Tap("DialogGameover/GiveUp");
     },
     "wd_gameover1", false, 0, [](const Holdings&, const Holdings& ended) { FameIs(ended, 40 + 10 - 25); }},
    {"ForcedRetreat", 3, 2, false, [](EndingTest& t) { t.Retreat(); }, "wd_gameover1", false, 0,
     [](const Holdings&, const Holdings& ended) {
       FameIs(ended, 40 + 10 - 25);
       EXPECT_EQ(SceneTransfer::moneyTakeBack, 17);
     }},
    {"ScrollRetreat", 3, 2, true, [](EndingTest& t) { t.Retreat(); }, "wd_chetui", false, 0,
     [](const Holdings&, const Holdings& ended) { FameIs(ended, 40 + 10); }},
    {"EndlessBest", StageId::kEndless, 20, false,
     [](EndingTest& t) {
       GameData::main->stageInfinite = 37;
       BattleMain::main->floorIndex = 40;
       t.Retreat();
     },
     "wd_daily_sign_up", true, 3,
     [](const Holdings&, const Holdings& ended) {
       EXPECT_EQ(ended.stageInfinite, 39);
       FameIs(ended, 40);
       EXPECT_EQ(SceneTransfer::dictItemsTakeBack.at(Res::kTicket), 1 + 2);
     }},
    {"EndlessScroll", StageId::kEndless, 20, true,
     [](EndingTest& t) {
       GameData::main->stageInfinite = 10;
       BattleMain::main->floorIndex = 5;
       t.Retreat();
     },
     "wd_finish_battle", true, 3,
     [](const Holdings&, const Holdings& ended) {
       EXPECT_EQ(ended.stageInfinite, 10);
       FameIs(ended, 40 + 10);
     }},
};

std::vector<Kill> Kills() {
  std::vector<Kill> kills;
  for (const Ending& ending : kEndings) {
    kills.push_back({ending, Moment::kFirstFrame});
    kills.push_back({ending, Moment::kGainDialog});
    if (ending.reward) kills.push_back({ending, Moment::kBetweenGainDialogs});
  }
  return kills;
}

std::string KillName(const testing::TestParamInfo<Kill>& info) {
  constexpr const char* kMoments[] = {"AtItsFirstFrame", "AtItsGainDialog", "BetweenItsGainDialogs"};
  return std::string(info.param.ending.name) + kMoments[static_cast<int>(info.param.moment)];
}

INSTANTIATE_TEST_SUITE_P(EachEnding, EndingKillTest, testing::ValuesIn(Kills()), KillName);

}  // namespace
