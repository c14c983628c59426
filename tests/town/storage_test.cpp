/*
 * Drives the storage dialog by taps in a running town and checks its grid against the stock in
 * GameData. A typical test puts stock in place, opens the dialog on a tab, taps a tile to select
 * it, then uses or discards some of it through the number picker. The grid fills over several
 * frames, so the helpers step the game before the tiles are read. Reload then shows which changes
 * had reached the save: a use is saved by itself, a discard is not. The last test compares a shelf
 * of over a thousand items with an order worked out separately.
 */
#include <algorithm>
#include <cstdint>
#include <set>
#include <tuple>

#include "economy/storage.h"
#include "engine/frame_time.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "playtest/screen.h"
#include "shell/widgets/item_icon_num_ctrl.h"
#include "tables/equipment_helper.h"
#include "tables/ids.h"
#include "tables/lang_helper.h"
#include "tables/res_helper.h"
#include "tables/sprite_helper.h"
#include "tables/util.h"
#include "town/storage/dialog_storage.h"
#include "town/town_fixture.h"

namespace {

using testing::Contains;
using testing::ElementsAre;

constexpr char kSword[] = "木剑";
constexpr char kMilitiaSword[] = "民兵短剑";

class StorageTest : public TownTest {
 protected:
  // On the boxes tab, once its tiles are built.
  void OpenStorage() {
    Tap("ClickUI:storage");
    Step(60);
  }

  void OpenTab(std::string_view button) {
    Tap(std::string("DialogStorage/") + std::string(button));
    Step(60);
  }

  Object& Grid() const { return Find("DialogStorage/goContainer"); }

  // Gives the ids in grid order. A child without an ItemIconNumCtrl counts as "placeholder", so
  // positions and sizes still match the grid's children.
  std::vector<std::string> TileIds() const {
    std::vector<std::string> ids;
    for (const auto& child : Grid().Children()) {
      const auto* tile = child->Get<ItemIconNumCtrl>();
      ids.push_back(tile ? tile->id : "placeholder");
    }
    return ids;
  }

  // Searches the whole screen and takes the first match. With none it throws, so the test fails
  // with the missing id instead of tapping nothing.
  Object& TileOf(const std::string& id) {
    const std::vector<Object*> tiles = Screen::Where([&id](const Object& object) {
      const auto* tile = object.Get<ItemIconNumCtrl>();
      return tile && tile->id == id;
    });
    if (tiles.empty()) throw Failure("no tile of " + id);
    return *tiles.front();
  }

  std::string Selected() const { return DialogStorage::main->selectedId; }

  // The picker starts at its least or at its most.
  void Pick(int steps, int by) {
    for (int i = 0; i < steps; ++i) Tap("ChangeNum:" + std::to_string(by));
    Tap("DialogSelectNumber/Confirm");
  }

  // The picker for a use starts at 1, so n takes n - 1 taps up: using 2 is one tap, using 1
  // confirms at once.
  void UseSelected(int n) {
    Tap("DialogStorage/Use");
    Pick(n - 1, 1);
  }

  // The picker for a discard starts at the whole stock, so stored must be the real count: throwing
  // 3 of 10 away is 7 taps down.
  void DiscardSelected(int stored, int n) {
    Tap("DialogStorage/Discard");
    Pick(stored - n, -1);
  }
};

TEST_F(StorageTest, OpensOnTheBoxesAndOnlyAnotherTabClearsTheSelection) {
  StartTown();
  GameHelper::StoreRes(Res::kLargeGoldBox, 2);
  GameHelper::StoreRes(Res::kMetal, 5);
  OpenStorage();
  EXPECT_THAT(TileIds(), ElementsAre(Res::kLargeGoldBox));

  Tap(TileOf(Res::kLargeGoldBox));
  const auto box = ResHelper::GetResData(Res::kLargeGoldBox);
  EXPECT_EQ(TextOf("DialogStorage/goTextInfo"), box->name() + "\n" + box->desc());
  EXPECT_TRUE(CanTap("DialogStorage/Use"));
  // Tapping the tab that is already open must keep the selection; the switch to another tab below
  // clears it.
  OpenTab("ClickBox");
  EXPECT_EQ(Selected(), Res::kLargeGoldBox);

  OpenTab("ClickRes");
  EXPECT_EQ(Selected(), "");
  EXPECT_FALSE(Has("DialogStorage/Discard"));
  EXPECT_THAT(TileIds(), ElementsAre(Res::kMetal));
  Tap(TileOf(Res::kMetal));
  EXPECT_TRUE(Has("DialogStorage/Discard"));
  EXPECT_FALSE(Has("DialogStorage/Use"));

  // Closed on the materials with metal selected, the dialog must come back on the boxes with
  // nothing selected.
  Tap("DialogStorage/Hide");
  OpenStorage();
  EXPECT_THAT(TileIds(), ElementsAre(Res::kLargeGoldBox));
  EXPECT_EQ(Selected(), "");
}

TEST_F(StorageTest, TheFrameRateIsUncappedOnlyWhileTilesAreAdded) {
  StartTown();
  // One of each consumable gives the boxes tab enough tiles that it is still adding them when the
  // rate is read right after the tap.
  for (const std::string& id : ResHelper::GetResIdByType(ResType::kConsumable)) GameData::dictRes[id] = 1;
  Tap("ClickUI:storage");
  EXPECT_EQ(Time::TargetFrameRate(), Time::kUncapped);
  Step(60);
  EXPECT_EQ(Time::TargetFrameRate(), Time::kNormalFrameRate);
  OpenTab("ClickRes");
  // A plain tap, without OpenTab's steps, leaves the tiles half added. Hiding the dialog at that
  // point must restore the normal rate too.
  Tap("ClickBox");
  EXPECT_EQ(Time::TargetFrameRate(), Time::kUncapped);
  Tap("DialogStorage/Hide");
  EXPECT_EQ(Time::TargetFrameRate(), Time::kNormalFrameRate);
}

TEST_F(StorageTest, TheShelvesListWhatIsHeldByRarityThenLevel) {
  StartTown();
  // Equal levels keep the inventory's order; a count of 0 or an amount below 1 is not listed.
  GameData::dictEquipment = {{kSword, 1},        {"木剑-1", 2}, {"商队弯刀", 0},
                             {kMilitiaSword, 1}, {"小刀", 3},   {"民兵短剑-2", 1}};
  GameData::dictRes[Res::kCurseDust] = 0.5;
  GameData::dictRes[Res::kHolyWater] = 2.9;
  GameData::dictRes[Res::kSmallPoster] = 1;
  OpenStorage();
  EXPECT_THAT(TileIds(), ElementsAre(Res::kSmallPoster));
  OpenTab("ClickEquip");
  EXPECT_THAT(TileIds(), ElementsAre("民兵短剑-2", "木剑-1", kMilitiaSword, kSword, "小刀"));
  OpenTab("ClickRes");
  EXPECT_THAT(TileIds(), ElementsAre(Res::kHolyWater));
  // The shelf shows whole units, rounded down: 2.9 reads as 2.
  EXPECT_EQ(TextOf("DialogStorage/goContainer"), "2");
}

TEST_F(StorageTest, PostersLengthenTheSaleAndGoldBoxesHoldMoney) {
  StartTown();
  struct Case {
    const char* id;
    int stored;
    int used;
    double saleLeft;   // Below 0: none runs.
    double saleAfter;  // 0: unchanged.
    std::int64_t money;
  };
  // Times are in seconds. Two medium posters add 43200, or 12 hours, to a sale that ended 5
  // seconds ago, and the count runs from now: adding to the old end would give 43195, outside the
  // tolerance of 1. One large poster adds the same 43200 to the 100 still left. Three large gold
  // boxes give 100000 each and leave the sale alone.
  const Case cases[] = {
      {Res::kMediumPoster, 2, 2, -5, 43200, 0},
      {Res::kLargePoster, 3, 1, 100, 43300, 0},
      {Res::kLargeGoldBox, 3, 3, -5, 0, 300000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    GameHelper::StoreRes(c.id, c.stored);
    const std::int64_t money = Game().money;
    OpenStorage();
    Tap(TileOf(c.id));
    // Set last, just before the use, because the taps that open the dialog take game time and
    // would eat into the seconds left.
    Game().speedUpTime = Game().time + c.saleLeft;
    const double saleEnd = Game().speedUpTime;
    // Drops the sounds of the taps so far, so that the check below sees those made from here on.
    TakeSounds();
    UseSelected(c.used);

    EXPECT_THAT(TakeSounds(), Contains("audio/sound/shiquwupin"));
    if (c.saleAfter > 0) {
      EXPECT_NEAR(Game().speedUpTime - Game().time, c.saleAfter, 1);
      EXPECT_EQ(TopDialog(), "DialogAlert");
      EXPECT_TRUE(Shows(LangHelper::GetString("wd_cel_extend") + "12:00:00"));
      Tap("DialogAlert/Hide");
    } else {
      EXPECT_EQ(Game().speedUpTime, saleEnd);
    }
    EXPECT_EQ(Game().money, money + c.money);
    EXPECT_EQ(TopDialog(), "DialogStorage");
    // Using up the stack clears the selection, as with 2 of 2 posters; with 1 of 3 used the item
    // stays selected.
    EXPECT_EQ(Selected(), c.stored == c.used ? "" : c.id);

    const double saved = Game().speedUpTime;
    // Nothing here saves the game, so whatever survives the reload was saved by the use itself.
    Reload();
    EXPECT_EQ(GameHelper::GetResNum(c.id), c.stored - c.used);
    EXPECT_EQ(Game().speedUpTime, saved);
    EXPECT_EQ(Game().money, money + c.money);
  }
}

TEST_F(StorageTest, TheUsePickerOffersFiftyAtMost) {
  StartTown();
  GameHelper::StoreRes(Res::kSmallGoldBox, 80);
  OpenStorage();
  Tap(TileOf(Res::kSmallGoldBox));
  Tap("DialogStorage/Use");
  // Eight taps of 10 would go well past 50, and the stock of 80 would allow more, so the 50 read
  // below is the picker's own limit.
  for (int i = 0; i < 8; ++i) Tap("ChangeNum:10");
  EXPECT_EQ(TextOf("DialogSelectNumber/goTextNum"), "50");
}

TEST_F(StorageTest, AChestIsRolledItsContentsStoredAndShown) {
  StartLateTown();
  // Emptied so that whatever the inventory holds afterwards came out of the chests.
  GameData::dictEquipment.clear();
  GameHelper::StoreRes(Res::kGoodEquipmentChest, 3);
  OpenStorage();
  Tap(TileOf(Res::kGoodEquipmentChest));
  UseSelected(2);
  Step(15);

  EXPECT_EQ(TopDialog(), "DialogGain");
  int pieces = 0;
  for (const auto& [id, count] : GameData::dictEquipment) {
    EXPECT_TRUE(Shows(EquipmentHelper::GetEquipmentData(id)->name())) << id;
    pieces += count;
  }
  // Two chests of five pieces. The counts are summed because equal pieces share one entry.
  EXPECT_EQ(pieces, 10);
  Tap("DialogGain/OK");
  EXPECT_EQ(Selected(), Res::kGoodEquipmentChest);

  const DictInt held = GameData::dictEquipment;
  Reload();
  EXPECT_EQ(GameHelper::GetResNum(Res::kGoodEquipmentChest), 1);
  EXPECT_EQ(GameData::dictEquipment, held);
}

TEST_F(StorageTest, AConsumableThatNoRuleOpensStaysWhereItIs) {
  // Both problems are announced before the town starts: one by its full message, the other by the
  // id alone.
  ExpectProblem("no rule opens the consumable 神秘箱");
  ExpectProblem("神秘箱");
  StartTown();
  GameData::dictRes["神秘箱"] = 3;
  OpenStorage();
  // Selects and uses through the dialog itself, so the test does not depend on a tile of this id
  // being on the shelf.
  DialogStorage::main->selectedId = "神秘箱";
  DialogStorage::main->Use();
  Pick(1, 1);
  EXPECT_EQ(GameHelper::GetResNum("神秘箱"), 3);
  EXPECT_EQ(TopDialog(), "DialogStorage");
}

// A discard is left to the next save of the game: a game closed before it finds the stock again.
TEST_F(StorageTest, DiscardingAsksAndTakesAndLeavesTheFileToTheNextSave) {
  StartTown();
  // Stored, thrown away, and whether the selection could be thrown away once more.
  const std::tuple<int, int, bool> cases[] = {{10, 10, false}, {10, 6, false}, {10, 3, true}};
  for (const auto& [stored, thrown, kept] : cases) {
    SCOPED_TRACE(thrown);
    // Each case sets its stock afresh and saves it, which fixes what the reload at the end of the
    // case must bring back.
    GameData::dictEquipment[kSword] = stored;
    GameData::dictRes[Res::kHolyWater] = stored;
    GameData::Save();
    OpenStorage();
    for (const char* tab : {"ClickEquip", "ClickRes"}) {
      OpenTab(tab);
      const std::string id = tab == std::string("ClickEquip") ? kSword : Res::kHolyWater;
      Tap(TileOf(id));
      DiscardSelected(stored, thrown);
      const std::string name = tab == std::string("ClickEquip") ? EquipmentHelper::GetEquipmentData(id)->name()
                                                                : ResHelper::GetResData(id)->name();
      EXPECT_TRUE(Shows(LangHelper::GetString("discard") + " " + std::to_string(thrown) + " " +
                        LangHelper::GetString("wd_exchange_unit") + name + "?"));
      Tap("ClickYes");
      // The selection stays only if the same number could be thrown away again: 10 less 3 leaves
      // 7, enough for another 3, while 10 less 6 leaves 4, too few for another 6.
      EXPECT_EQ(Selected(), kept ? id : "");
      // The tile goes only with the last piece, so after throwing 6 of 10 it is still there though
      // no longer selected.
      EXPECT_EQ(TileIds().size(), thrown < stored ? 1u : 0u);
    }
    Tap("DialogStorage/Hide");
    EXPECT_EQ(GameHelper::GetEquipmentNum(kSword), stored - thrown);
    EXPECT_EQ(GameHelper::GetResNum(Res::kHolyWater), stored - thrown);
    Reload();
    EXPECT_EQ(GameHelper::GetEquipmentNum(kSword), stored);
    EXPECT_EQ(GameHelper::GetResNum(Res::kHolyWater), stored);
  }
}

TEST_F(StorageTest, DiscardingNoneAsksNothing) {
  StartTown();
  GameHelper::StoreRes(Res::kSmallGoldBox, 4);
  OpenStorage();
  Tap(TileOf(Res::kSmallGoldBox));
  // Four taps down from 4 reach 0. Confirming that must close the picker without a question and
  // leave the stock as it was.
  DiscardSelected(4, 0);
  EXPECT_EQ(TopDialog(), "DialogStorage");
  EXPECT_EQ(GameHelper::GetResNum(Res::kSmallGoldBox), 4);
}

TEST_F(StorageTest, ATileWhoseMaterialIsGoneShowsNoneUntilTheListIsBuiltAgain) {
  StartTown();
  GameData::dictRes[Res::kHolyWater] = 2;
  GameData::dictRes[Res::kCurseDust] = 3;
  OpenStorage();
  OpenTab("ClickRes");
  const std::vector<std::string> before = TileIds();
  ASSERT_EQ(before.size(), 2u);
  // The last tile's material is removed, not the first, so the expected text below is the first
  // tile's count followed by 0.
  GameData::dictRes.erase(before.back());
  Step();
  EXPECT_EQ(TileIds(), before);
  EXPECT_EQ(TextOf("DialogStorage/goContainer"), std::to_string(GameHelper::GetResNum(before.front())) + "\n0");
  // Leaving the tab and coming back builds the list anew, and that drops the tile with nothing
  // behind it.
  OpenTab("ClickBox");
  OpenTab("ClickRes");
  EXPECT_THAT(TileIds(), ElementsAre(before.front()));
}

TEST_F(StorageTest, ACountThatChangesWhileTheShelfIsOpenShowsAtOnce) {
  StartTown();
  GameData::dictEquipment[kSword] = 2;
  OpenStorage();
  OpenTab("ClickEquip");
  GameHelper::StoreEquipment(kSword, 5);
  Step();
  // The 2 held and the 5 added, on the tile that was already there.
  EXPECT_EQ(TextOf("DialogStorage/goContainer"), "7");
  GameHelper::StoreEquipment(kMilitiaSword, 1);
  Step();
  // A new id makes the shelf build again. One step later it holds just its first tile, the militia
  // sword, which sorts ahead of the wooden one.
  EXPECT_EQ(TileIds(), std::vector<std::string>{kMilitiaSword});
}

// Every piece of the table in every quality that it can have.
DictInt EveryItemInEveryQuality() {
  DictInt held;
  // Each entry gets a count of its own, so a tile that shows another item's count is caught.
  int count = 1;
  for (const std::string& id : EquipmentHelper::GetAllEquipmentId()) {
    const auto item = EquipmentHelper::GetEquipmentData(id);
    const bool hasQualities = item->storeType != EquipmentHelper::StoreType::grocery && item->rare < 5;
    held[id] = count++;
    // Quality steps raise the rarity up to 5: a piece of rarity 3 is also held at steps 1 and 2.
    // Groceries and pieces already at 5 are held plain.
    for (int step = 1; hasQualities && item->rare + step <= 5; ++step) held[Util::WithLevel(id, step)] = count++;
  }
  return held;
}

TEST_F(StorageTest, EveryItemInEveryQualityScrollsByFromEndToEnd) {
  StartTown();
  GameData::dictEquipment = EveryItemInEveryQuality();

  // The expected order, worked out apart from the panel: by rarity, then by level, then as stored.
  struct Expected {
    std::string id;
    int rare;
    int levelNeed;
    int stored;
  };
  std::vector<Expected> expected;
  for (const auto& [id, count] : GameData::dictEquipment) {
    const auto item = EquipmentHelper::GetEquipmentData(id);
    expected.push_back({id, item->rare, item->levelNeed, count});
  }
  // The swapped operands sort from high to low, and the stable sort keeps the dictionary's order
  // among equals.
  std::ranges::stable_sort(expected, [](const Expected& a, const Expected& b) {
    return std::tie(b.rare, b.levelNeed) < std::tie(a.rare, a.levelNeed);
  });
  ASSERT_GT(expected.size(), 1000u);

  OpenStorage();
  // Taps the tab directly instead of through OpenTab, because this shelf gets 90 steps to fill
  // rather than 60.
  Tap("DialogStorage/ClickEquip");
  Step(90);
  // Tiles and placeholders together make one child per item, so child i can be compared with
  // expected[i].
  ASSERT_EQ(Grid().ChildCount(), std::ssize(expected));
  auto& view = *Find("DialogStorage/ScrollView").Get<ScrollView>();
  const Rect shown = view.GetObject().ScreenRect();
  std::set<std::string> seen;
  for (int drags = 0;; ++drags) {
    // Ends the test if the view never reaches its end, where the loop would otherwise run on.
    ASSERT_LT(drags, 400);
    for (int i = 0; i < Grid().ChildCount(); ++i) {
      const Object& child = Grid().Child(i);
      // Children out of sight may be placeholders; one in sight must be a real tile.
      if (child.VisibleRect().h <= 0) continue;
      const auto* tile = child.Get<ItemIconNumCtrl>();
      ASSERT_TRUE(tile) << "a placeholder in sight at " << i;
      const Expected& item = expected[i];
      ASSERT_EQ(tile->id, item.id) << i;
      EXPECT_EQ(Screen::TextBelow(child), Util::FormatNumber(item.stored)) << item.id;
      EXPECT_EQ(child.FindDescendant("goImageItem")->Get<Image>()->sprite,
                SpriteHelper::GetSprite(EquipmentHelper::GetEquipmentData(item.id)->spriteId))
          << item.id;
      seen.insert(item.id);
    }
    // Position 0 is the bottom end. It is tested after the tiles are read, so the last screenful
    // is checked as well.
    if (view.NormalizedPosition() <= 0) break;
    // The finger travels 80 less than the view's height, so that neighbouring views overlap. A row
    // skipped all the same would show in the count of seen ids.
    Drag({shown.Centre().x, shown.y + 40}, {shown.Centre().x, shown.Top() - 40});
  }
  EXPECT_EQ(seen.size(), expected.size());
  // Far from the screen, the tiles have given way.
  EXPECT_GT(std::ranges::count(TileIds(), "placeholder"), std::ssize(expected) / 2);
}

}  // namespace
