/*
 * Plays longer stretches of the town and checks rules that hold over a whole game: the tutorial's
 * pages, the quick start, the lamplighter's gift, the deleted save, the camera and the limits of
 * buildings. The fixture's StartTown and StartLateTown bring most tests to their beginning; from
 * there taps go through the panels, and direct writes to the game's data stand for progress.
 * Reload after a change proves that it was saved, since it reads the file again.
 */
#include <algorithm>
#include <iterator>

#include "economy/buildings.h"
#include "economy/equipment_list.h"
#include "economy/storage.h"
#include "economy/work_lines.h"
#include "options/game_option.h"
#include "shell/control_manager.h"
#include "tables/equipment_helper.h"
#include "tables/ids.h"
#include "tables/lang_helper.h"
#include "town/game_main.h"
#include "town/town_fixture.h"

namespace {

TEST_F(TownTest, TheTutorialIsOfferedOnceAndFollowsTheBuildingsAsTheyOpen) {
  Start(SceneName::kTown);
  Tap("ClickYes");
  EXPECT_TRUE(Shows(LangHelper::GetString("guide_town_1")));
  Tap("DialogAlert/Hide");
  Settle();
  EXPECT_EQ(TopDialog(), "");

  GameData::GetBuildingData(Building::kInn)->level = 1;
  Step(2);
  EXPECT_TRUE(Shows(LangHelper::GetString("guide_town_2")));
}

TEST_F(TownTest, QuickStartAsksFirstAndNeverLowersAnything) {
  StartTown();
  // Money, stage and inn are put high before the quick start, so a plain overwrite would show. The
  // theatre and the armour line are left as the new game has them and must come up to 10 and 8.
  Game().money = 90'000'000;
  Game().stageDone = 50;
  GameData::GetBuildingData(Building::kInn)->level = 40;
  Tap("ClickUI:market");
  Tap("SuperInit");
  Tap("ClickNo");
  EXPECT_FALSE(Game().superInit);

  Tap("SuperInit");
  Tap("ClickYes");
  EXPECT_FALSE(Has("SuperInit"));
  Reload();
  EXPECT_GE(Game().money, 90'000'000);
  EXPECT_EQ(Game().stageDone, 50);
  EXPECT_EQ(GameData::GetBuildingData(Building::kInn)->level, 40);
  EXPECT_EQ(GameData::GetBuildingData(Building::kTheatre)->level, 10);
  EXPECT_EQ(Game().moneyAdv, 3500);
  EXPECT_EQ(Game().listProduceLinesArmor.at(0)->level, 8);

  // Every piece is invented, the legendary and the curse ones too, and the factories offer all but the curse ones,
  // which are left to the altar.
  EXPECT_TRUE(GameHelper::GetAvailableInvent().empty());
  const auto rarity = [](const std::string& id) { return EquipmentHelper::GetEquipmentData(id)->rare; };
  for (const std::string& id : EquipmentHelper::GetAllEquipmentId()) {
    EXPECT_TRUE(GameHelper::IsEquipmentInvented(id)) << id;
  }
  std::vector<int> offered;
  for (const EquipmentHelper::StoreType store : EquipmentHelper::kStoreTypes) {
    std::ranges::transform(GameHelper::GetAvailableProduce(store), std::back_inserter(offered), rarity);
  }
  // One above epic is the legendary rarity; finding it keeps the next check from passing on an
  // empty list.
  EXPECT_THAT(offered, testing::Contains(Rarity::kEpic + 1));
  EXPECT_THAT(offered, testing::Not(testing::Contains(EquipmentHelper::kCurseRarity)));
}

// Invented by the quick start, a curse piece is still locked at the altar until it is unlocked there.
TEST_F(TownTest, AfterTheQuickStartTheAltarShowsEveryCursePieceLocked) {
  StartLateTown();
  // The altar is tried at the end of the main stages, further than the quick start leads.
  Game().stageDone = StageId::kLastMain;
  Tap("ClickUI:out");
  Tap("building:zuzhou");
  const std::vector<Object*> rows = Screen::Named("DialogCurseEquip/CurseEquipItem");
  // Without rows the loop below would prove nothing.
  ASSERT_GE(rows.size(), 4u);
  for (Object* row : rows) {
    Tap(*row);
    EXPECT_TRUE(Has("DialogCurseEquip/Unlock"));
    EXPECT_FALSE(Has("DialogCurseEquip/Upgrade"));
  }
}

TEST_F(TownTest, TheLamplightersGiftIsGivenOnce) {
  StartTown();
  const int tickets = Game().moneyAdv;
  // The second DialogAlert/Hide closes the last words, and the gain that follows has to be
  // confirmed as well before the conversation is over.
  for (const char* control :
       {"ClickUI:market", "Caidan0", "DialogAlert/Hide", "DialogSelectItem", "DialogAlert/Hide", "DialogGain/OK"}) {
    Tap(control);
  }
  EXPECT_FALSE(Has("Caidan0"));
  Reload();
  EXPECT_EQ(Game().moneyAdv, tickets + 500);
  EXPECT_EQ(GameHelper::GetResNum(Res::kBlueprintFragment), 100);
}

TEST_F(TownTest, DeletingTheSaveClosesEveryPanelAndKeepsTheOptions) {
  StartLateTown();
  Tap("ClickUI:market");
  Tap("ShowOption");
  Tap("ChangeLang");
  Tap("DeleteSave");
  Tap("ClickYes");

  EXPECT_EQ(saves.Read(GameData::kFileName), "");
  EXPECT_EQ(Game().stageDone, -1);
  EXPECT_EQ(GameOption::main->lang, Lang::kTraditional);
  EXPECT_TRUE(Shows(LangHelper::GetString("guide_new")));
  EXPECT_EQ(Dialog::Shown().size(), 1u);
  EXPECT_EQ(ControlManager::GetValue(), 1);
}

TEST_F(TownTest, OnlyTheFirstTownOfARunReadsTheSaveFile) {
  StartTown();
  // Set in memory and not saved here, so a second town that read the file would lose it on the way
  // back. The Reload below then shows that it was saved meanwhile.
  Game().money = 123;
  GameMain::main->ZvTest();
  Tap("Back");
  EXPECT_EQ(Game().money, 123);
  Reload();
  EXPECT_EQ(Game().money, 123);
}

TEST_F(TownTest, TheCameraGlidesToTheOutskirtsAndBack) {
  StartTown();
  Tap("ClickUI:out");
  StepSeconds(1.1f);
  EXPECT_EQ(Scene::Active().MainCamera().Position(), (Vec2{0, -10}));
  Tap("ClickUI:town");
  StepSeconds(1.1f);
  EXPECT_EQ(Scene::Active().MainCamera().Position(), Vec2{});
}

// A building's name that slides under the sky buttons or a bar would be drawn over them.
TEST_F(TownTest, TheMapsNamesShowOnlyBetweenTheSkyButtonsAndTheTabs) {
  StartTown();
  for (const char* tab : {"ClickUI:out", "ClickUI:town"}) {
    Tap(tab);
    StepSeconds(1.1f);
    // Screen heights grow upwards: y is the lower edge and Top() the upper one. A name must
    // therefore begin at or above the top of the tabs and end at or below the foot of the sky
    // button.
    const float skyLine = Find("ShowRenqiGuide").ScreenRect().y;
    const float tabsLine = Find("ClickUI:town").ScreenRect().Top();
    const std::vector<Object*> names = Screen::Named("BuildingMarks/goText");
    EXPECT_FALSE(names.empty());
    for (const Object* name : names) {
      const Rect rect = name->ScreenRect();
      EXPECT_TRUE(rect.y >= tabsLine && rect.Top() <= skyLine) << tab << ": " << Screen::TextBelow(*name);
    }
  }
}

TEST_F(TownTest, TheDevelopmentAidStopsAtEachBuildingsMaximum) {
  StartTown();
  GameMain::main->AddMoney();
  for (const auto& [id, building] : GameData::dictBuildingData) {
    EXPECT_LE(building->level, GameHelper::GetBuildingMaxLevel(id)) << id;
  }
  EXPECT_FALSE(GameData::dictEquipment.empty());
}

}  // namespace
