/*
 * Works the building panels by touch, from the picker and the number dialog to a work line that
 * runs, finishes, is sped up or is cancelled, and compares money, materials, lines and storage
 * before and after. Helpers prepare the town directly in GameData, while taps do what a player
 * would. A line first receives a choice, is paid for when it starts, and is collected by a tap
 * once its time is over. A reload between these steps shows that a change has reached the save.
 */
#include <algorithm>

#include "economy/buildings.h"
#include "economy/storage.h"
#include "economy/work_lines.h"
#include "engine/frame_time.h"
#include "engine/ui/label.h"
#include "options/game_option.h"
#include "playtest/screen.h"
#include "tables/ids.h"
#include "tables/lang_helper.h"
#include "tables/util.h"
#include "town/buildings/dialog_factory.h"
#include "town/equipment/dialog_select_equipment_detail_item.h"
#include "town/town_fixture.h"
#include "town/work_lines/dialog_select_produce_num.h"
#include "town/work_lines/work_line_item.h"

namespace {

using EquipmentHelper::StoreType;

class BuildingsTest : public TownTest {
 protected:
  // Enough of every material that an item needs, beyond the caps of an early town.
  static void Provide(const DictInt& materials, int times = 1) {
    // The amounts are added straight to the stock, so no storage limit applies to them here.
    for (const auto& [id, amount] : materials) GameData::dictRes[id] += static_cast<double>(amount) * times;
  }

  static std::vector<Object*> CardsOf(const std::string& id) {
    return Screen::Where([&id](const Object& object) {
      const auto* card = object.Get<DialogSelectEquipmentDetailItem>();
      return card && card->eid == id;
    });
  }

  // A card of the open picker that shows `id`, once the list has it.
  Object& CardOf(const std::string& id) {
    // The picker fills over several frames, so a card may not be there right after the picker
    // opens.
    StepUntil([&id] { return !CardsOf(id).empty(); }, 60);
    return *CardsOf(id).front();
  }

  // The armour shop offers only these, so that each card is in reach.
  static void OfferArmor(const std::vector<std::string>& ids) {
    // Items of other store types stay in the list, so the remaining shops are not affected.
    std::erase_if(Game().listEquipmentInvented, [&ids](const std::string& id) {
      return EquipmentHelper::GetEquipmentData(id)->storeType == StoreType::armor && std::ranges::count(ids, id) == 0;
    });
  }

  static const WorkLine& ArmorLine(int index) { return *Game().listProduceLinesArmor.at(index); }

  // An armour of base materials alone, one of them in an odd amount, which the shop then offers by itself.
  static std::string BasicArmor() {
    for (const std::string& id : GameHelper::GetAvailableProduce(StoreType::armor)) {
      const auto item = EquipmentHelper::GetEquipmentData(id);
      // An odd amount makes the rounding visible when a cancelled batch gives back half. The item
      // must also allow batches, since tests make three at once.
      const bool odd = std::ranges::any_of(item->dictProduceRes, [](const auto& entry) { return entry.second % 2; });
      if (item->batch && odd) {
        OfferArmor({id});
        return id;
      }
    }
    // No suitable item gives an empty id, and then the list of offers has not been changed.
    return "";
  }

  // Opens the armour shop and chooses `id` in the first line, in a batch of `num`.
  void ChooseArmor(const std::string& id, int num) {
    // Materials must have been provided before, because Confirm does nothing when they are short.
    // The number starts at one, so `num` pieces take num - 1 taps.
    Tap("building:armor");
    Tap("WorkLineItem");
    Tap(CardOf(id));
    for (int i = 1; i < num; ++i) Tap("AddNum:1");
    Tap("DialogSelectProduceNum/Confirm");
  }

  // The late town's inn and producers stand still, so that money and materials change only by what a test does.
  void StartQuietLateTown() {
    StartLateTown();
    GameData::GetBuildingData(Building::kInn)->level = 0;
    for (const auto& producer : GameHelper::GetProducers()) GameData::GetBuildingData(producer.buildingId)->level = 0;
  }

  // Lines are found again by position at each call, and an index beyond the last one throws.
  static Object& LineAt(int index) { return *Screen::Named("WorkLineItem").at(index); }
  static Object& ButtonOf(int line, const char* operation) { return *LineAt(line).FindDescendant(operation); }

  static bool Overflows(const Object& object) {
    const auto* label = object.Get<Label>();
    return label && label->Overflows();
  }

  void ExpectEverythingFits(const std::string& where) {
    // A failure is added for each label, so one run lists them together instead of stopping at the
    // first.
    for (const Object* label : Screen::Where(Overflows)) ADD_FAILURE() << where << ": " << label->Path();
  }

  // Every building panel that is open in this town, and the picker of each that has lines, in each language.
  void LookAtEveryPanel(const std::string& town) {
    // The language changes at the end of a round, so the first round uses the one the town started
    // with.
    for (int lang = 0; lang < 3; ++lang) {
      for (const char* building : {"lvdian", "juyuan", "hub", "mine", "workshop", "weapon", "jewelry"}) {
        Tap(std::string("building:") + building);
        if (TopDialog().empty()) continue;  // Not built yet.
        const std::string where = town + " " + GameOption::main->lang + " " + building;
        ExpectEverythingFits(where);
        if (Has("WorkLineItem")) {
          Tap("WorkLineItem");
          // Cards arrive little by little; the wait lets the list fill before its labels are
          // measured.
          StepSeconds(3);
          ExpectEverythingFits(where + " picker");
        }
        // This closes the picker together with the panel beneath it, so the next building can be
        // tapped.
        Tap("ClickUI:town");
      }
      Tap("ShowOption");
      Tap("ChangeLang");
      Tap("DialogOption/Hide");
    }
  }

  static int StoredOf(const std::string& id) {
    int count = 0;
    for (const auto& [stored, num] : GameData::dictEquipment) {
      // Storage may hold several ids with the same base, and their counts are added up.
      if (Util::BaseId(stored) == id) count += num;
    }
    return count;
  }
};

TEST_F(BuildingsTest, TheInnIsBuiltByTouchAndOpensTheProducers) {
  StartTown();
  Tap("building:lvdian");
  EXPECT_EQ(TopDialog(), "DialogLvdian");
  EXPECT_TRUE(Shows("0/s"));
  Tap("upgradeButton");
  Tap("DialogUpgradeConfirm/ClickYes");
  // One second more than the upgrade takes, because an upgrade with exactly no time left still
  // counts as running. The next tap on the button collects it.
  StepSeconds(GameHelper::GetBuildingUpgradeTime(Building::kInn, 0) + 1);
  Tap("upgradeButton");
  EXPECT_TRUE(Shows("1/s"));
  Tap("DialogLvdian/Hide");

  Tap("building:mine");
  EXPECT_EQ(TopDialog(), "DialogMine");
  // The stock is set to the limit of level 0, so the bar has to show the same number on both sides
  // of the slash.
  GameData::dictRes[Res::kWood] = GameHelper::GetWoodMax(0);
  Step(2);
  const std::string full = std::to_string(GameHelper::GetWoodMax(0));
  EXPECT_THAT(TextOf("goBuildingBaseBar:wood/goForm"), testing::HasSubstr(full + "/" + full));
  Reload();
  EXPECT_EQ(GameData::GetBuildingData(Building::kInn)->level, 1);
}

TEST_F(BuildingsTest, AnInventionIsChosenPaidForAndCollected) {
  StartTown();
  Game().stageDone = 5;
  GameData::GetBuildingData(Building::kMine)->level = 1;
  GameData::GetBuildingData(Building::kWorkshop)->level = 7;  // Two lines.
  GameData::CheckAll();
  Game().money = 1'000'000;
  const std::string id = GameHelper::GetAvailableInvent().at(0);
  Provide(GameHelper::GetInventRes(id));

  Tap("building:workshop");
  Tap("WorkLineItem");
  EXPECT_EQ(TopDialog(), "DialogSelectEquipmentDetail");
  // The picker hides the panel it was opened from, and the panel must come back once a card is
  // chosen.
  EXPECT_FALSE(DialogWorkshop::main->IsActive());
  Tap(CardOf(id));
  EXPECT_EQ(TopDialog(), "DialogWorkshop");
  EXPECT_TRUE(DialogWorkshop::main->IsActive());
  // The choice has to be saved by itself, before the line is started.
  Reload();
  Tap("building:workshop");
  ASSERT_EQ(Game().listInventLines.at(0)->equitmentId, id);

  // What one line holds is offered to no other.
  Tap(LineAt(1));
  EXPECT_EQ(TopDialog(), "DialogSelectEquipmentDetail");
  // The list needs time to fill; without the wait a missing card would prove nothing.
  StepSeconds(1);
  EXPECT_TRUE(CardsOf(id).empty());
  Tap("Hide1");

  Tap("StartWorkLine");
  EXPECT_EQ(Game().money, 1'000'000 - GameHelper::GetInventCost(id));
  // The extra second takes the clock past the end, and the two steps let the town notice it before
  // the line is tapped.
  Skip(GameHelper::GetInventTime(id) + 1);
  Step(2);
  Tap("WorkLineItem");
  EXPECT_EQ(TopDialog(), "DialogAlert");
  Reload();
  EXPECT_TRUE(GameHelper::IsEquipmentInvented(id));
  // An invention is made once, so its line is emptied after collecting. A negative start time
  // marks a line that is not running.
  EXPECT_EQ(Game().listInventLines.at(0)->equitmentId, "");
  EXPECT_LT(Game().listInventLines.at(0)->startTime, 0);
}

TEST_F(BuildingsTest, ABatchIsMadeSpedUpAndLandsInStorage) {
  StartQuietLateTown();
  const std::string id = BasicArmor();
  ASSERT_NE(id, "");
  Provide(GameHelper::GetProduceRes(id, 1), 10);
  ChooseArmor(id, 3);
  EXPECT_EQ(ArmorLine(0).num, 3);
  EXPECT_EQ(TopDialog(), "DialogFactory");

  // Taken after the choice, so the difference below is what the start alone costs.
  const DictDouble before = GameData::dictRes;
  Tap("StartWorkLine");
  for (const auto& [material, amount] : GameHelper::GetProduceRes(id, 3)) {
    EXPECT_EQ(GameData::dictRes[material], before.at(material) - amount) << material;
  }

  // Price and effect reach the save together.
  const int tickets = Game().moneyAdv;
  Tap("WorkLineItem/SpeedUp");
  Tap("DialogSpeedUp/Click3");
  Reload();
  EXPECT_LT(Game().moneyAdv, tickets);
  EXPECT_GT(ArmorLine(0).reduceTime, 0);
  Tap("building:armor");
  // The sped-up line is finished, so there is nothing left to speed up, and the tap below collects
  // it.
  EXPECT_FALSE(Has("WorkLineItem/SpeedUp"));

  // Counted before collecting, because the late town may already own pieces of this armour.
  const int stored = StoredOf(id);
  Tap("WorkLineItem");
  EXPECT_EQ(TopDialog(), "DialogGain");
  Tap("DialogGain/OK");
  Reload();
  EXPECT_EQ(StoredOf(id), stored + 3);
  // Ready to run again with the same choice.
  EXPECT_EQ(ArmorLine(0).equitmentId, id);
  EXPECT_EQ(ArmorLine(0).num, 3);
  EXPECT_LT(ArmorLine(0).startTime, 0);
}

TEST_F(BuildingsTest, CancellingGivesBackHalfTheMaterialsAndNoMoney) {
  StartQuietLateTown();
  const std::string id = BasicArmor();
  Provide(GameHelper::GetProduceRes(id, 1), 3);
  ChooseArmor(id, 3);
  const DictDouble before = GameData::dictRes;
  Tap("StartWorkLine");
  Tap("WorkLineItem/AskCancel");
  Tap("DialogConfirm/ClickYes");
  for (const auto& [material, amount] : GameHelper::GetProduceRes(id, 3)) {
    // Half is rounded up in the player's favour: of 5 pieces paid, 3 come back and 2 are lost.
    EXPECT_EQ(GameData::dictRes[material], before.at(material) - amount + (amount + 1) / 2) << material;
  }
  EXPECT_EQ(ArmorLine(0).equitmentId, id);
  Tap("WorkLineItem/AskCancel");  // A choice alone goes without asking.
  EXPECT_EQ(ArmorLine(0).equitmentId, "");

  // A line's own upgrade: paid, run, and collected one level higher; given up, its money is gone.
  const std::int64_t money = Game().money;
  // Read before the upgrade begins, while the line still has the level that sets the price.
  const int cost = GameHelper::GetWorkLineUpgradeCost(ArmorLine(1));
  Tap(ButtonOf(1, "Upgrade"));
  Tap("DialogUpgradeConfirm/ClickYes");
  EXPECT_EQ(Game().money, money - cost);
  Tap(ButtonOf(1, "AskCancel"));
  Tap("DialogConfirm/ClickYes");
  // The money stays at the reduced amount after cancelling, and the level stays at 8.
  EXPECT_EQ(Game().money, money - cost);
  EXPECT_EQ(ArmorLine(1).level, 8);

  Tap(ButtonOf(1, "Upgrade"));
  Tap("DialogUpgradeConfirm/ClickYes");
  // The line keeps its old level while it upgrades, so the time asked for here is that of the
  // running upgrade.
  Skip(GameHelper::GetWorkLineUpgradeTime(ArmorLine(1)) + 1);
  Step(2);
  Tap(LineAt(1));
  EXPECT_EQ(TopDialog(), "DialogUpgradeConfirm");
  Reload();
  EXPECT_EQ(ArmorLine(1).level, 9);
  EXPECT_FALSE(ArmorLine(1).bUpgrading);
}

TEST_F(BuildingsTest, TheBatchSliderKeepsWithinTheLine) {
  StartQuietLateTown();
  Game().listProduceLinesArmor.at(0)->level = 1;  // Its longest batch is 600 s, its largest 7 pieces.
  // A list of its own, so the iterators found below stay valid when OfferArmor shortens the town's
  // list.
  const auto ids = GameHelper::GetAvailableProduce(StoreType::armor);
  const auto onePiece = [](const std::string& id) { return GameHelper::GetProduceTime(id, 1); };
  // Seven pieces fit into 600 s, so the piece limit decides and not the time. The item must need
  // materials, or the last part of the test could not run short of them.
  const auto quick = std::ranges::find_if(ids, [&](const std::string& id) {
    return !EquipmentHelper::GetEquipmentData(id)->dictProduceRes.empty() && onePiece(id) * 7 <= 600;
  });
  const auto slow = std::ranges::find_if(ids, [&](const std::string& id) { return onePiece(id) > 600; });
  ASSERT_NE(quick, ids.end());
  ASSERT_NE(slow, ids.end());
  OfferArmor({*quick, *slow});
  // Enough for far more than seven pieces, so materials do not limit the slider.
  Provide(GameHelper::GetProduceRes(*quick, 1), 100);

  struct Case {
    std::string id;
    std::vector<const char*> steps;
    int expected;
  };
  const Case cases[] = {
      {*quick, {"AddNum:10"}, 7},               // The largest batch is less than the time allows.
      {*quick, {"AddNum:10", "AddNum:-1"}, 6},  //
      {*quick, {"AddNum:-10"}, 1},              //
      {*slow, {"AddNum:10"}, 1},                // Longer than the longest batch, and still one piece.
  };
  Tap("building:armor");
  for (const Case& test : cases) {
    Tap(LineAt(0));
    Tap(CardOf(test.id));
    for (const char* step : test.steps) Tap(step);
    EXPECT_EQ(TextOf("DialogSelectProduceNum/goTextNum"), std::to_string(test.expected)) << test.id;
    Tap("DialogSelectProduceNum/Hide");
    Tap("Hide1");
  }

  // Short of materials, nothing is reported.
  Tap(LineAt(0));
  Tap(CardOf(*quick));
  // The stock is emptied after the dialog has opened, so Confirm must check it again. It then
  // leaves the dialog open and the line without a choice.
  GameData::dictRes.clear();
  Tap("DialogSelectProduceNum/Confirm");
  EXPECT_EQ(TopDialog(), "DialogSelectProduceNum");
  EXPECT_EQ(ArmorLine(0).equitmentId, "");
}

TEST_F(BuildingsTest, EachFactoryShowsItsOwnBuildingAndLines) {
  StartLateTown();
  // One jewelry line is removed so that the two factories differ in number; with equal counts a
  // mix-up of their lines would go unnoticed.
  Game().listProduceLinesJewelry.pop_back();
  for (const auto& [building, lines] : {std::pair{Building::kJewelry, 3}, std::pair{Building::kWeapon, 4}}) {
    Tap(std::string("building:") + building);
    EXPECT_TRUE(Shows(LangHelper::GetString(std::string("b_") + building))) << building;
    EXPECT_EQ(Screen::Named("WorkLineItem").size(), static_cast<std::size_t>(lines)) << building;
    Tap("DialogFactory/Hide");
  }

  // The batch size is asked only for a production line.
  ExpectProblem("error workline type:invent");
  DialogSelectProduceNum::main->Show(BasicArmor(), Game().listInventLines.at(0), nullptr);
  Step();
  EXPECT_EQ(TopDialog(), "");
}

TEST_F(BuildingsTest, ClosingThePickerWhileItFillsCapsTheFrameRateAgain) {
  StartLateTown();
  for (const char* close : {"Hide1", "ClickUI:town"}) {
    Tap("building:armor");
    Tap("WorkLineItem");
    // The rate is uncapped while the list fills. If the list were already complete, closing it
    // would not test the interrupted case.
    ASSERT_EQ(Time::TargetFrameRate(), -1) << "the list is long enough to be still filling";
    Tap(close);
    EXPECT_EQ(Time::TargetFrameRate(), Time::kNormalFrameRate) << close;
    // Hide1 closes the picker and leaves the factory panel open, whereas ClickUI:town closes both.
    if (TopDialog() == "DialogFactory") Tap("DialogFactory/Hide");
    EXPECT_TRUE(Dialog::IsAllHide()) << close;
  }
}

TEST_F(BuildingsTest, EveryPanelFitsInANewTown) {
  StartTown();
  // Few buildings exist in a new town; the others open no panel and are passed over.
  LookAtEveryPanel("new");
}

TEST_F(BuildingsTest, EveryPanelFitsLateInTheGame) {
  StartLateTown();
  // The late town brings longer numbers, more lines and fuller pickers to the same panels.
  LookAtEveryPanel("late");
}

}  // namespace
