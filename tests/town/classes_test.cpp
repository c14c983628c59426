/*
 * Plays buying classes at the guild by tapping through its dialogs, then checks the outcome in the
 * game's own data. Most tests open the guild from the town, pick the first class on offer and
 * answer the dialogs that follow. What was bought is read from listMajorBought, and what is for
 * sale from GetMajorsInStore, which changes as that list grows.
 */
#include <algorithm>

#include "economy/class_store.h"
#include "playtest/screen.h"
#include "tables/ids.h"
#include "tables/lang_helper.h"
#include "town/panels.h"
#include "town/town_fixture.h"
#include "town/town_ids.h"

namespace {

// Classes of the shipped table: the first rank of the tanks, the second, which needs it, and the third.
constexpr char kMilitia[] = "民兵";
constexpr char kGuardsman[] = "卫兵";
constexpr char kShieldGuard[] = "盾卫";

class ClassesTest : public TownTest {
 protected:
  // The quick start opens classes that the town has not given away yet: they are for sale.
  void SetUp() override {
    StartLateTown();
    Game().money = 1'000'000;
    // Without earnings from the inn, the tests can compare the money exactly, as in 1'000'000 -
    // 10'000.
    GameData::GetBuildingData(Building::kInn)->level = 0;
  }

  void OpenStore() {
    Tap("ClickUI:out");
    Tap("building:zhiye");
  }

  bool IsBought(const std::string& id) const { return std::ranges::count(Game().listMajorBought, id) > 0; }

  std::vector<std::string> OptionTexts() const {
    std::vector<std::string> texts;
    for (Object* row : Screen::Named("DialogSelectItem")) texts.push_back(Screen::TextBelow(*row));
    return texts;
  }
};

TEST_F(ClassesTest, AClassIsBoughtForMoneyAndTheNextRankComesOnOffer) {
  // The tap on DialogMajorItem below names no class, so the guardsman has to be first on offer.
  ASSERT_EQ(GameHelper::GetMajorsInStore().at(0), kGuardsman);
  EXPECT_FALSE(std::ranges::count(GameHelper::GetMajorsInStore(), kShieldGuard));
  OpenStore();
  Tap("DialogMajorItem/Click");
  EXPECT_EQ(OptionTexts(), (std::vector<std::string>{"花费10K金币解锁 卫兵", "花费49黑市券解锁 卫兵"}));
  Tap(*Screen::Named("DialogSelectItem").at(0));
  EXPECT_TRUE(Shows("解锁将花费10000金币，确定么?"));
  Tap("ClickYes");
  Step();
  EXPECT_TRUE(std::ranges::count(GameHelper::GetMajorsInStore(), kShieldGuard));

  Reload();
  EXPECT_TRUE(IsBought(kGuardsman));
  EXPECT_EQ(Game().money, 1'000'000 - 10'000);
}

TEST_F(ClassesTest, TicketsAreCheckedAtTheChoiceAndTakenAtTheConfirmation) {
  OpenStore();
  // One short of the price of 49: the refusal comes at the choice, before any confirmation.
  Game().moneyAdv = 48;
  Tap("DialogMajorItem/Click");
  Tap(*Screen::Named("DialogSelectItem").at(1));
  EXPECT_TRUE(Shows("黑市券不够"));
  Tap("DialogAlert/Hide");
  EXPECT_FALSE(IsBought(kGuardsman));

  // Exactly the price, so none are left afterwards and the gold stays untouched.
  Game().moneyAdv = 49;
  Tap("DialogMajorItem/Click");
  Tap(*Screen::Named("DialogSelectItem").at(1));
  Tap("ClickYes");
  Reload();
  EXPECT_TRUE(IsBought(kGuardsman));
  EXPECT_EQ(Game().moneyAdv, 0);
  EXPECT_EQ(Game().money, 1'000'000);
}

TEST_F(ClassesTest, AFirstRankClassIsGivenAtItsFirstTouch) {
  // The late town already owns this class; taking it off the list puts it back on offer.
  std::erase(Game().listMajorBought, kMilitia);
  OpenStore();
  Tap("DialogMajorItem/Click");
  EXPECT_TRUE(Shows("解锁成功"));
  Reload();
  EXPECT_TRUE(IsBought(kMilitia));
  EXPECT_EQ(Game().money, 1'000'000);
}

TEST_F(ClassesTest, TheGuildSaysSoWhenNothingIsOnOffer) {
  // Each purchase may put the next rank on offer.
  while (!GameHelper::GetMajorsInStore().empty()) {
    for (const std::string& id : GameHelper::GetMajorsInStore()) Game().listMajorBought.push_back(id);
  }
  // Opened by its id instead of a tap on the building; the alert must then be the top dialog.
  Panels::OpenForBuilding(TapId::kClassStore);
  Step();
  EXPECT_EQ(TopDialog(), "DialogAlert");
  EXPECT_TRUE(Shows("目前没有可以开放的职业"));
}

}  // namespace
