/*
 * Plays the town by taps and checks both what shows and what the game holds afterwards: rewards
 * paid in tickets, the daily salary, touches on buildings, the options and a restored save. The
 * tests begin a new game through the TownTest fixture, write fields of the running game to reach a
 * situation quickly, then let frames pass so that the scene takes notice. Reload or a load throws
 * away what was not saved, so the expectations after it tell what the file holds, and those before
 * it what is in memory.
 */
#include "economy/buildings.h"
#include "economy/storage.h"
#include "options/game_option.h"
#include "shell/control_manager.h"
#include "shell/online/video_card.h"
#include "tables/ids.h"
#include "tables/lang_helper.h"
#include "tables/sounds.h"
#include "town/game_main.h"
#include "town/town_fixture.h"
#include "town/town_ids.h"

namespace {

// The hidden reward is a conversation of three dialogs. A tab hides them as their own buttons would, so one tapped
// over the last words grants the reward; a delete over them leaves nothing of it in the new game.
TEST_F(TownTest, ATabOverTheHiddenRewardsLastWordsGrantsItAndADeleteLeavesTheNewGameWithout) {
  StartTown();
  const int tickets = Game().moneyAdv;
  for (const char* control : {"ClickUI:market", "Caidan0", "DialogAlert/Hide", "DialogSelectItem"}) Tap(control);
  ASSERT_TRUE(Shows(LangHelper::GetString("wd_egg2")));
  Tap("ClickUI:storage");
  Step(3);
  EXPECT_EQ(TopDialog(), "DialogStorage");
  EXPECT_EQ(Game().moneyAdv, tickets + 500);
  EXPECT_EQ(GameData::GetFlag(TownFlag::kHiddenReward), 1);
  Reload();
  EXPECT_EQ(Game().moneyAdv, tickets + 500);
  EXPECT_EQ(GameHelper::GetResNum(Res::kBlueprintFragment), 100);
  EXPECT_FALSE(Has("Caidan0"));

  // The game still holds the 500 tickets here. Without the flag Caidan0 can be tapped once more,
  // so the delete strikes the same last words and must end at the first count, not at 500 more.
  GameData::RemoveFlag(TownFlag::kHiddenReward);
  Step();
  for (const char* control :
       {"ClickUI:market", "Caidan0", "DialogAlert/Hide", "DialogSelectItem", "ShowOption", "DeleteSave", "ClickYes"}) {
    Tap(control);
  }
  Step(3);
  EXPECT_EQ(Game().moneyAdv, tickets);
  EXPECT_EQ(GameHelper::GetResNum(Res::kBlueprintFragment), 0);
  EXPECT_EQ(Dialog::Shown().size(), 1u);
  EXPECT_TRUE(Shows(LangHelper::GetString("guide_new")));
  EXPECT_EQ(saves.Read(GameData::kFileName), "");
}

TEST_F(TownTest, AWatchedVideoPaysTwoTicketsAndTheOfferComesBackAtTheNextPoll) {
  // The opening readies the ad services.
  Start();
  // Start without a scene leads through the opening, so the tutorial's question is declined here
  // by hand, as StartTown does otherwise.
  PassOpening();
  Tap("ClickNo");
  const int tickets = Game().moneyAdv;
  Tap("AskAdvertisement");
  EXPECT_TRUE(Shows("看一段广告可以领取2黑市券,要看么?"));
  Tap("ClickYes");
  EXPECT_EQ(TopDialog(), "VideoCard");
  StepSeconds(VideoCard::kSeconds + 0.5f);
  EXPECT_EQ(TopDialog(), "DialogGain");
  EXPECT_EQ(Game().moneyAdv, tickets + 2);
  Tap("DialogGain/OK");
  EXPECT_TRUE(Has("AskAdvertisement"));
  Reload();
  EXPECT_EQ(Game().moneyAdv, tickets + 2);
}

TEST_F(TownTest, TheSalaryIsPaidOnceADayAndSaved) {
  StartTown();
  Game().stageDone = 5;
  // Two days before the date expected in the save below, so a salary is due.
  Game().lastSalaryDate = "2026-01-13";
  Step();
  const std::int64_t money = Game().money;
  Tap("GetSalary");
  EXPECT_EQ(TopDialog(), "DialogGain");
  EXPECT_GT(Game().money, money);
  Tap("DialogGain/OK");
  EXPECT_FALSE(Has("GetSalary"));
  Reload();
  EXPECT_EQ(Game().lastSalaryDate, "2026-01-15");
  EXPECT_GT(Game().money, money);
}

TEST_F(TownTest, TheFairsTimerShowsUntilItsLastSecond) {
  StartTown();
  // Half a second is left, which the timer cuts to 00:00:00 and still shows; the 1.5 seconds below
  // pass the end.
  Game().speedUpTime = Game().time + 0.5;
  Step();
  EXPECT_TRUE(Shows(LangHelper::GetString("sail") + " 00:00:00"));
  StepSeconds(1.5f);
  EXPECT_FALSE(Has("goTextSell"));
}

// A building opens only for a touch that begins and ends on it, once it is open.
TEST_F(TownTest, ATouchThatSlidesToAnotherBuildingOpensNothing) {
  StartLateTown();
  Down(Reach(Find("building:store")));
  Move(Reach(Find("building:lvdian")));
  Up();
  Step(2);
  EXPECT_TRUE(Dialog::IsAllHide());
  // Shows that this building does open, so the silence above came from the slide.
  TapAt(Reach(Find("building:lvdian")));
  EXPECT_EQ(TopDialog(), "DialogLvdian");
}

TEST_F(TownTest, ABuildingThatIsNotOpenTakesNoTaps) {
  StartTown();
  TapAt(Reach(Find("building:store")));
  Step(2);
  EXPECT_TRUE(Dialog::IsAllHide());
}

TEST_F(TownTest, TheOptionsSwitchSaveAndRestartTheTutorialAlone) {
  StartTown();
  GameData::SetFlag("guide_formteam", 1);
  GameData::SetFlag("guide_3", 1);
  Tap("ShowOption");
  // Takes away the click of ShowOption, so that the next take tells of SwitchAudio alone.
  TakeSounds();
  Tap("SwitchAudio");
  EXPECT_FALSE(GameOption::main->audio);
  EXPECT_THAT(TakeSounds(), testing::Not(testing::Contains(testing::HasSubstr(Sound::kClick))));
  Tap("SwitchAudio");
  EXPECT_THAT(TakeSounds(), testing::Contains(testing::HasSubstr(Sound::kClick)));
  Tap("SwitchMusic");
  for (int press = 0; press < 3; ++press) Tap("ChangeLang");
  EXPECT_EQ(GameOption::main->lang, Lang::kSimplified);
  EXPECT_EQ(TextOf("ChangeLang"), "lang:简中");

  Tap("RestartGuide");
  GameData::Load();
  EXPECT_EQ(GameData::GetFlag("need_guide"), 1);
  EXPECT_EQ(GameData::GetFlag("guide_3"), -1);
  EXPECT_EQ(GameData::GetFlag("guide_formteam"), 1);
  GameOption::Load();
  EXPECT_TRUE(GameOption::main->audio);
  EXPECT_FALSE(GameOption::main->music);
}

// A restore loads another game under the open dialogs; the conversation begun in the old one must not pay into it.
TEST_F(TownTest, ARestoreDuringTheLamplightersLastWordsPaysNothingIntoTheRestoredGame) {
  StartTown();
  GameData::SetFlag(TownFlag::kHiddenReward, 1);
  Game().moneyAdv = 7;
  GameData::Save();
  // Removed in memory only: the running game offers the conversation again, while the file says it
  // was rewarded and holds 7 tickets. A late payment would make them 507.
  GameData::RemoveFlag(TownFlag::kHiddenReward);
  for (const char* control : {"ClickUI:market", "Caidan0", "DialogAlert/Hide", "DialogSelectItem"}) Tap(control);
  ASSERT_TRUE(Shows(LangHelper::GetString("wd_egg2")));

  GameData::Load();
  Step(3);
  EXPECT_EQ(Game().moneyAdv, 7);
  EXPECT_TRUE(Dialog::IsAllHide());
  Reload();
  EXPECT_EQ(Game().moneyAdv, 7);
}

}  // namespace
