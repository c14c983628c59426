#include "economy/curse_equipment.h"
#include "economy/storage.h"
#include "playtest/screen.h"
#include "shell/dialogs/dialog_select.h"
#include "tables/equipment_helper.h"
#include "tables/ids.h"
#include "tables/lang_helper.h"
#include "town/panels.h"
#include "town/town_fixture.h"
#include "town/town_ids.h"

namespace {

class CurseTest : public TownTest {
 protected:
  void SetUp() override {
    StartLateTown();
    Game().stageDone = StageId::kLastMain;
    Game().money = 1'000'000;
    // So that no earnings come in while the test pays.
    GameData::GetBuildingData(Building::kInn)->level = 0;
    first = EquipmentHelper::listCursedEquip.at(0);
  }

  // The altar's board, with its first item selected.
  void OpenAltar() {
    Tap("ClickUI:out");
    Tap("building:zuzhou");
    Tap("CurseEquipItem");
  }

  const CurseEquip* Owned() const {
    const auto found = GameData::dictCurseEquip.find(first);
    return found == GameData::dictCurseEquip.end() ? nullptr : found->second.get();
  }

  std::string first;
};

TEST_F(CurseTest, AnItemIsUnlockedEnhancedWithTheChosenWordAndReset) {
  GameHelper::StoreRes(Res::kCurseDust, 40);
  GameHelper::StoreRes(Res::kRepentanceSlate, 2);
  OpenAltar();
  EXPECT_FALSE(Has("Upgrade"));
  Tap("Unlock");
  Tap("Yes");
  EXPECT_FALSE(Has("DownGrade"));

  Tap("Upgrade");
  Tap("Yes");
  ASSERT_EQ(TopDialog(), "DialogSelect");
  std::vector<std::string> offers;
  for (Object* row : Screen::Named("DialogSelectItem")) offers.push_back(Screen::TextBelow(*row));
  ASSERT_EQ(offers.size(), 3u);
  EXPECT_EQ(std::set(offers.begin(), offers.end()).size(), 3u);
  Tap(*Screen::Named("DialogSelectItem").at(1));

  Reload();
  ASSERT_TRUE(Owned());
  EXPECT_EQ(Owned()->enhanceLevel, 1);
  EXPECT_EQ(Owned()->listWords, std::vector{offers[1]});
  EXPECT_EQ(EquipmentHelper::GetEquipmentData(first)->listAdditionWords, std::vector{offers[1]});
  EXPECT_EQ(Game().money, 1'000'000 - 50'000);
  EXPECT_EQ(GameHelper::GetResNum(Res::kCurseDust), 40 - 20 - 1);

  // Offers closed without a pick keep the price.
  OpenAltar();
  Tap("Upgrade");
  Tap("Yes");
  Tap("DialogSelect/Hide");
  Reload();
  EXPECT_EQ(Owned()->enhanceLevel, 1);
  EXPECT_EQ(Game().money, 1'000'000 - 50'000 - 60'000);
  EXPECT_EQ(GameHelper::GetResNum(Res::kCurseDust), 40 - 20 - 1 - 4);

  OpenAltar();
  Tap("DownGrade");
  Tap("Yes");
  Tap("ClickYes");
  EXPECT_FALSE(Has("DownGrade"));
  Reload();
  ASSERT_TRUE(Owned());
  EXPECT_EQ(Owned()->enhanceLevel, 0);
  EXPECT_TRUE(Owned()->listWords.empty());
  EXPECT_TRUE(EquipmentHelper::GetEquipmentData(first)->listAdditionWords.empty());
  EXPECT_EQ(GameHelper::GetResNum(Res::kRepentanceSlate), 1);
}

TEST_F(CurseTest, EnhancingWithTheMaterialsButTooLittleMoneyTakesNothing) {
  GameHelper::UnlockCurseEquip(first);
  GameHelper::StoreRes(Res::kCurseDust, 5);
  Game().money = 49'999;
  OpenAltar();
  Tap("Upgrade");
  Tap("Yes");
  EXPECT_EQ(TopDialog(), "DialogCurseEquip");
  EXPECT_EQ(Game().money, 49'999);
  EXPECT_EQ(GameHelper::GetResNum(Res::kCurseDust), 5);
  EXPECT_EQ(Owned()->enhanceLevel, 0);
}

// The price buys the draw: it is paid and saved as the three offers appear, so a game killed while they wait starts
// again on the file that closing them would leave, and only a pick adds the level and the word.
TEST_F(CurseTest, TheOffersAppearWithThePricePaidAndSavedAndOnlyAPickAddsTheLevel) {
  struct Case {
    const char* ending;
    int level;
  };
  const Case cases[] = {
      {"killed", 0},
      {"picked", 1},
      {"closed", 0},
      {"tab", 0},
  };
  GameHelper::UnlockCurseEquip(first);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ending);
    GameData::dictCurseEquip.at(first)->enhanceLevel = 0;
    GameData::dictCurseEquip.at(first)->listWords.clear();
    Game().money = 1'000'000;
    GameData::dictRes[Res::kCurseDust] = 5;
    GameData::Save();

    OpenAltar();
    Tap("Upgrade");
    Tap("Yes");
    ASSERT_EQ(TopDialog(), "DialogSelect");
    EXPECT_EQ(Game().money, 1'000'000 - 50'000);
    EXPECT_EQ(GameHelper::GetResNum(Res::kCurseDust), 4);
    const std::string ending = c.ending;
    if (ending == "killed") {
      Restart();
      PassOpening();
    } else {
      if (ending == "picked") Tap("DialogSelectItem");
      if (ending == "closed") Tap("DialogSelect/Hide");
      if (ending == "tab") Tap("ClickUI:town");
      Reload();
    }
    ASSERT_TRUE(Owned());
    EXPECT_EQ(Owned()->enhanceLevel, c.level);
    EXPECT_EQ(Owned()->listWords.size(), static_cast<std::size_t>(c.level));
    EXPECT_EQ(Game().money, 1'000'000 - 50'000);
    EXPECT_EQ(GameHelper::GetResNum(Res::kCurseDust), 4);
    Tap("ClickUI:town");
  }
}

// A cloud restore replaces the game under the open offers, whose price the old game paid: neither closing them nor a
// pick that still came changes the restored game.
TEST_F(CurseTest, OffersOfAGameReplacedByARestoreChangeNothingInTheRestoredOne) {
  // Past the message of the last main stage, which the restored game would show again.
  Step();
  GameHelper::UnlockCurseEquip(first);
  GameData::dictRes[Res::kCurseDust] = 5;
  Game().money = 900'000;
  const std::string restored = GameData::SaveText();
  Game().money = 1'000'000;
  GameData::Save();
  OpenAltar();
  Tap("Upgrade");
  Tap("Yes");
  ASSERT_EQ(TopDialog(), "DialogSelect");

  saves.Write(GameData::kFileName, restored);
  GameData::Load();
  Step(3);
  EXPECT_TRUE(Dialog::IsAllHide());
  // The answer of a row that was on screen when the load came.
  DialogSelect::main->OnSelect(0);
  Step(3);
  EXPECT_EQ(Owned()->enhanceLevel, 0);
  EXPECT_EQ(Game().money, 900'000);
  EXPECT_EQ(GameHelper::GetResNum(Res::kCurseDust), 5);
  Reload();
  EXPECT_EQ(Owned()->enhanceLevel, 0);
  EXPECT_TRUE(Owned()->listWords.empty());
  EXPECT_EQ(Game().money, 900'000);
  EXPECT_EQ(GameHelper::GetResNum(Res::kCurseDust), 5);
}

// The sleeping altar is drawn dark like any closed building, but a tap on it says when it wakes.
TEST_F(CurseTest, TheAltarSleepsUntilTheLastMainStageIsCleared) {
  Game().stageDone = StageId::kLastMain - 1;
  Tap("ClickUI:out");
  StepSeconds(1.1f);
  Tap("building:zuzhou");
  EXPECT_EQ(TopDialog(), "DialogAlert");
  EXPECT_TRUE(Shows(LangHelper::GetString("wd_finish_all_to_open")));
}

}  // namespace
