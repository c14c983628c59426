#include <gmock/gmock.h>

#include "economy/buildings.h"
#include "economy/game_data.h"
#include "economy/stage_rules.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "options/game_option.h"
#include "playtest/screen.h"
#include "tables/ids.h"
#include "tables/lang_helper.h"
#include "tables/stage_helper.h"
#include "tables/util.h"
#include "town/stages/stage_button.h"
#include "town/stages/sweeps.h"
#include "town/town_fixture.h"

namespace {

class StageEntriesTest : public TownTest {
 protected:
  void OpenStageList() {
    GameData::GetBuildingData(Building::kShop)->level = 1;
    Tap("ClickUI:stage");
    ASSERT_EQ(TopDialog(), "DialogSelectStage");
  }

  static std::vector<std::string> MenuOptions() {
    std::vector<std::string> options;
    for (Object* row : Screen::Named("DialogSelect/DialogSelectItem")) options.push_back(Screen::TextBelow(*row));
    return options;
  }
};

// The next stage is offered to fight, the one after is locked and blank, and a tap on it does nothing.
TEST_F(StageEntriesTest, OnlyTheNextStageIsOpenInANewGame) {
  StartTown();
  OpenStageList();
  EXPECT_THAT(Screen::TextBelow(StageEntry(0)), testing::HasSubstr(LangHelper::GetString("fight1")));
  EXPECT_EQ(Screen::TextBelow(StageEntry(1)), "");
  Tap(StageEntry(1));
  EXPECT_EQ(TopDialog(), "DialogSelectStage");

  Tap(StageEntry(0));
  EXPECT_THAT(MenuOptions(), testing::ElementsAre(testing::HasSubstr(LangHelper::GetString("form_fight"))));
}

// The word for a first clear sits in its own box there, without the blank that leads it in the team's title.
TEST_F(StageEntriesTest, AStageToClearShowsItsWordWithoutTheTitlesBlank) {
  StartTown();
  GameOption::main->lang = Lang::kEnglish;
  OpenStageList();
  EXPECT_EQ(TextOf("StageButton/goStatus/goTextTime"), "Challenge");
  Tap(StageEntry(0));
  Tap("DialogSelectItem");
  EXPECT_EQ(TextOf("DialogFormTeam/goTextTeamName"), "\"" + StageHelper::GetStageData(0)->name() + "\" Challenge Team");
}

// A cleared stage shows its run's length, and offers a sweep only while a sweep slot is free.
TEST_F(StageEntriesTest, AClearedStageOffersASweepWhileASlotIsFree) {
  StartTown();
  Game().stageDone = 9;
  OpenStageList();
  Tap("SelectBigStage:0");
  EXPECT_THAT(Screen::TextBelow(StageEntry(5)), testing::HasSubstr(Util::Time2String(GameHelper::GetFarmTime(5))));
  Tap(StageEntry(5));
  EXPECT_EQ(MenuOptions().size(), 2u);
  EXPECT_THAT(MenuOptions().at(1), testing::HasSubstr(LangHelper::GetString("quick")));
  Tap("DialogSelect/Hide");

  ASSERT_EQ(GameHelper::GetFarmTeamNumMax(), 2);
  Sweeps::Start(3, 1);
  Sweeps::Start(4, 1);
  Tap(StageEntry(5));
  EXPECT_THAT(MenuOptions(), testing::ElementsAre(testing::HasSubstr(LangHelper::GetString("form_farm"))));
  Tap("DialogSelect/Hide");
  EXPECT_EQ(TextOf("goTextFarmTeamNum"), LangHelper::GetString("farm_team") + ":2/2");

  // A running sweep takes no taps.
  Tap(StageEntry(3));
  EXPECT_EQ(TopDialog(), "DialogSelectStage");
}

// A finished sweep shows in its stage's picture, tinted in a colour of its own; its words keep the colour of all.
TEST_F(StageEntriesTest, AFinishedSweepTintsItsStagesPicture) {
  StartTown();
  Game().stageDone = 9;
  ASSERT_EQ(GameHelper::GetFarmTeamNumMax(), 2);
  Sweeps::Start(3, 1);
  Sweeps::Start(4, 1);
  Game().listFarmStatus.at(0)->timeReduce = Game().listFarmStatus.at(0)->timeTotal;
  OpenStageList();
  Tap("SelectBigStage:0");
  const auto look = [](int stageId) {
    struct {
      Color picture;
      Color time;
      std::string text;
    } shown{StageEntry(stageId).FindDescendant("goImage")->Get<Image>()->color,
            StageEntry(stageId).FindDescendant("goTextTime")->Get<Label>()->color,
            Screen::TextBelow(*StageEntry(stageId).FindDescendant("goTextTime"))};
    return shown;
  };
  const StageButton& entry = *StageEntry(3).Get<StageButton>();
  EXPECT_EQ(look(3).text, LangHelper::GetString("quick_finish"));
  EXPECT_EQ(look(3).picture, entry.colorFinish);
  EXPECT_NE(entry.colorFinish, entry.colorEnable);
  for (const int other : {4, 5}) {
    EXPECT_EQ(look(other).picture, entry.colorEnable);
    EXPECT_EQ(look(other).time, look(3).time);
  }
}

}  // namespace
