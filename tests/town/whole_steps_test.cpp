// The town saves from many places besides its panels: the clock when a quest renews, the catch-up after an absence,
// a cloud backup. So every step of the goods panels must be whole at every frame of it: a save then writes the goods
// as they were before the step or as they are after it, never a price without its goods or goods without their price,
// and the file that a killed game starts again on holds the step done, or, for a step left to the next save (a
// discard), what the last save wrote.
#include <fmt/core.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "economy/buildings.h"
#include "economy/game_data.h"
#include "economy/shop.h"
#include "economy/storage.h"
#include "economy/work_lines.h"
#include "engine/component.h"
#include "engine/scene.h"
#include "engine/ui/scroll_view.h"
#include "options/json.h"
#include "options/player_files.h"
#include "playtest/screen.h"
#include "shell/online/adv.h"
#include "shell/online/video_card.h"
#include "shell/widgets/item_icon_num_ctrl.h"
#include "shell/widgets/item_icon_num_price_ctrl.h"
#include "support/scripted_random.h"
#include "tables/equipment_helper.h"
#include "tables/ids.h"
#include "tables/lang_helper.h"
#include "tables/util.h"
#include "town/black_market/dialog_black_market_item.h"
#include "town/game_main.h"
#include "town/town_fixture.h"

namespace {

using EquipmentHelper::StoreType;

// TownTest::Game() is protected, so the lambdas of the table below, which are no members of the
// fixture, reach the running game through this.
GameData& Town() { return *GameData::main; }

// Everything of value, by a name that says where it is held.
using Goods = std::map<std::string, double>;

// The running game keeps resources, equipment and buildings in static dictionaries, the file keeps
// them as two strings and a list. Taking them as arguments lets Held and Filed share one
// reckoning, so that equal goods give equal maps wherever they were read.
Goods GoodsOf(const GameData& game, const DictDouble& res, const DictInt& equipment,
              const RecordList<BuildingData>& buildings) {
  Goods goods{{"money", static_cast<double>(game.money)},
              {"tickets", game.moneyAdv},
              {"fame", game.fame},
              {"sale until", game.speedUpTime},
              {"invented", static_cast<double>(game.listEquipmentInvented.size())}};
  // Inspiration grows by the clock alone.
  for (const auto& [id, amount] : res) {
    // Zeros are left out, so that an entry emptied to 0 equals an entry that was removed.
    if (id != Res::kInspiration && amount != 0) goods["stored " + id] = amount;
  }
  for (const auto& [id, count] : equipment) {
    if (count != 0) goods["stored " + id] = count;
  }
  // Added up, since the same piece may hang on several racks: two racks of 2 count as 4.
  for (const auto& rack : game.listShopSell) goods["on a rack " + rack->id] += rack->num;
  for (const auto& line : game.listShopBuy) goods["offered " + line->id] += line->num;
  const std::pair<const char*, const RecordList<WorkLine>*> lists[] = {{"invention", &game.listInventLines},
                                                                       {"weapons", &game.listProduceLinesWeapon},
                                                                       {"armour", &game.listProduceLinesArmor},
                                                                       {"jewels", &game.listProduceLinesJewelry},
                                                                       {"groceries", &game.listProduceLinesGrocery}};
  for (const auto& [name, lines] : lists) {
    for (std::size_t i = 0; i < lines->size(); ++i) {
      const WorkLine& line = *lines->at(i);
      // Named by list and position, so a job that moved to another line would be seen as a change.
      const std::string key = fmt::format("{} line {} ", name, i);
      goods[key + "level"] = line.level;
      // A negative start time means an idle line. Its num is then a mere choice and counts as 0,
      // so choosing 2 pieces changes nothing here, while starting them must turn job from 0 to 1
      // and batch from 0 to 2 in the same frame as the materials go.
      goods[key + "job"] = line.startTime < 0 ? 0 : line.bUpgrading ? 2 : 1;
      goods[key + "batch"] = line.startTime < 0 ? 0 : line.num;
      goods[key + "taken off"] = line.reduceTime;
    }
  }
  for (const auto& building : buildings) {
    goods[building->id + " level"] = building->level;
    // A start time of 0 still counts as upgrading; a negative one means that none was begun.
    goods[building->id + " upgrading"] = building->startUpgradeTime >= 0;
    goods[building->id + " taken off"] = building->reduceUpgradeTime;
  }
  return goods;
}

// What a save would write now.
Goods Held() {
  // Brings the dictionary into the form of a list, as the file has it.
  RecordList<BuildingData> buildings;
  for (const auto& [id, building] : GameData::dictBuildingData) buildings.push_back(building);
  return GoodsOf(*GameData::main, GameData::dictRes, GameData::dictEquipment, buildings);
}

// What a game killed now would find.
Goods Filed() {
  // The file is read into a separate game, so that looking at it leaves the running one as it is.
  GameData game;
  const std::optional<std::string> text = PlayerFiles::Read(GameData::kFileName);
  // This single entry matches neither the state before nor the one after, so an unreadable file
  // fails the test instead of passing for an empty game.
  if (!text || !Json::Read(*text, game)) return {{"no readable file", 1}};
  return GoodsOf(game, Util::String2DictDouble(game.strRes), Util::String2DictInt(game.strEquipment),
                 game.listBuildings);
}

// Lists each name whose value is not the same in all three maps; a missing name reads as 0. For a
// step that takes money from 100 to 80 and gives one sword, a frame with money 80 and no sword
// prints both: money because it differs from before, the sword because it differs from after. That
// shows which half was done.
std::string Difference(const Goods& seen, const Goods& before, const Goods& after) {
  std::string text;
  std::set<std::string> names;
  for (const Goods* goods : {&seen, &before, &after}) {
    for (const auto& entry : *goods) names.insert(entry.first);
  }
  const auto valueIn = [](const Goods& goods, const std::string& name) {
    const auto found = goods.find(name);
    return found == goods.end() ? 0.0 : found->second;
  };
  for (const std::string& name : names) {
    const double value = valueIn(seen, name);
    if (value != valueIn(before, name) || value != valueIn(after, name)) {
      text += fmt::format("\n  {}: {} (before {}, after {})", name, value, valueIn(before, name), valueIn(after, name));
    }
  }
  return text;
}

// Beside the town's controller, where the clock saves when a quest renews: after the taps of a frame and before its
// sequences, it notes what a save would write and what a game killed then would find.
class SideSaves : public Component {
 public:
  // Both lists grow by one entry a frame, so an index means the same frame in each.
  std::vector<Goods> held;
  std::vector<Goods> filed;

  void Update() override {
    held.push_back(Held());
    filed.push_back(Filed());
  }
};

// The helpers are public because the table's functions call them from outside, on the fixture they
// are handed or by the class name.
class WholeStepsTest : public TownTest {
 public:
  // The late town, whose inn and producers stand still, so that only the step changes what is held.
  void StartQuietTown() {
    StartLateTown();
    GameData::GetBuildingData(Building::kInn)->level = 0;
    for (const auto& producer : GameHelper::GetProducers()) GameData::GetBuildingData(producer.buildingId)->level = 0;
    // Begun, which opens the producers and the workshop, though they make nothing at level 0.
    for (const char* id : {Building::kInn, Building::kMine})
      GameData::GetBuildingData(id)->startUpgradeTime = Game().time;
    // With no racks left, the clock has nothing to sell during a step.
    Game().listShopSell.clear();
    GameHelper::RefeshBuyList();                                // Not due again for an hour.
    GameData::GetBuildingData(Building::kWorkshop)->level = 7;  // Two invention lines.
    // Last, so that it works on the levels set above.
    GameData::CheckAll();
  }

  // Adds to the stock instead of setting it, so that what the quick start gave is kept.
  static void Provide(const DictInt& materials) {
    for (const auto& [id, amount] : materials) GameData::dictRes[id] += amount;
  }

  // Finds an object by the id of its widget, for whatever widget type the caller names. Inactive
  // objects are passed over. With nothing found it fails at once instead of waiting, so the panel
  // must have filled before the call.
  template <class Widget>
  Object& Showing(const std::string& id) {
    const std::vector<Object*> found = Screen::Where([&id](const Object& object) {
      const auto* widget = object.Get<Widget>();
      return widget && widget->id == id && object.IsActiveInScene();
    });
    if (found.empty()) throw Failure("nothing shows " + id);
    return *found.front();
  }

  // Scrolls the shop until the tile is in sight.
  Object& ShopTile(const std::string& shelf, const std::string& id) {
    const ScrollView& view = *Find("DialogShop/view").Get<ScrollView>();
    const Rect window = view.GetObject().VisibleRect();
    // A drag from a third below the middle to a third above it covers two thirds of the window, so
    // that part of the last view stays in sight and a small tile is not jumped over.
    const Vec2 low = window.Centre() + Vec2{0, -window.h / 3};
    const Vec2 high = window.Centre() + Vec2{0, window.h / 3};
    // std::exchange stores the present offset and gives back the one before, so the loop ends once
    // a drag has moved nothing. With offsets 0, 200, 300 and 300 it compares -1 with 0, 0 with
    // 200, 200 with 300, then 300 with 300 and stops. The -1 lets the first round look at the
    // shelf before there was a drag.
    for (float offset = -1; std::exchange(offset, view.Offset()) != view.Offset();) {
      for (const auto& child : Find("DialogShop/" + shelf).Children()) {
        const auto* tile = child->Get<ItemIconNumPriceCtrl>();
        // The visible height must equal the tile's own, so one cut off by the window's edge waits
        // for a further drag.
        if (tile && tile->id == id && child->VisibleRect().h == child->Size().y) return *child;
      }
      Drag(low, high);
    }
    throw Failure("no tile of " + id + " on " + shelf);
  }

  // The first armour that the tables let a factory make.
  static std::string AnArmour() { return GameHelper::GetAvailableProduce(StoreType::armor).at(0); }

  // The quick start has invented all that it could: the last of them is forgotten again.
  static std::string AnInvention() {
    // From the end backwards, each piece is taken out for a trial: if the game now offers it for
    // invention it stays out, otherwise it goes back to its place. Each successful call therefore
    // forgets another piece, and a caller that needs the id twice must keep it. The index is
    // signed, so an empty list starts at -1 and goes straight to the failure.
    auto& invented = Game().listEquipmentInvented;
    for (auto i = std::ssize(invented) - 1; i >= 0; --i) {
      const std::string candidate = invented[i];
      invented.erase(invented.begin() + i);
      if (std::ranges::count(GameHelper::GetAvailableInvent(), candidate) > 0) return candidate;
      invented.insert(invented.begin() + i, candidate);
    }
    throw Failure("nothing to invent");
  }

  static WorkLine& ArmourLine(int index) { return *Game().listProduceLinesArmor.at(index); }

  // A job is over when ago has reached seconds: 10 and 20 give one that ended 10 seconds back,
  // while 10000 with no ago gives one that runs on through the whole step.
  static void Run(WorkLine& line, int seconds, int ago = 0) {
    line.startTime = Game().time - ago;
    line.totalTime = seconds;
  }

  static BuildingData& Warehouse() { return *GameData::GetBuildingData(Building::kWarehouse); }
};

struct WholeStep {
  // Becomes part of the test's name, so it must be unique and made of letters, digits or
  // underscores.
  const char* name;
  std::function<void(WholeStepsTest&)> prepare;  // The goods and the open panel before the step.
  std::function<void(WholeStepsTest&)> step;     // By touch, up to the last dialog of the step closed.
  bool leftToNextSave = false;                   // The step itself does not save; the next save writes it.
};

// GoogleTest finds this through the argument's namespace and prints the name; without it a failure
// would show the bytes of the struct.
void PrintTo(const WholeStep& step, std::ostream* out) { *out << step.name; }

class WholeSteps : public WholeStepsTest, public testing::WithParamInterface<WholeStep> {};

// Plays the step with SideSaves watching, then judges the memory and the file of each frame
// separately. Either may stand at before or after, so the file may lag behind the memory, but a
// mixture within one of them fails. At the end the game is started again to see what was kept.
TEST_P(WholeSteps, ASaveAtAnyFrameWritesTheGoodsBeforeOrAfterTheStepAndTheFileHoldsItDone) {
  StartQuietTown();
  GetParam().prepare(*this);
  Step(2);
  // The file must hold the prepared goods before the watch begins, or the first frames would find
  // an older state in it and fail.
  GameData::Save();
  const Goods before = Held();

  // Added once the goods before the step are noted, so that the frames of the preparation are not
  // judged.
  auto& side = Scene::Active().Controllers().Instantiate<SideSaves>();
  GetParam().step(*this);
  Step(2);
  const Goods after = Held();
  // A step that did nothing would pass every frame below.
  ASSERT_NE(before, after) << "the step changed nothing";
  ASSERT_FALSE(side.held.empty());
  for (std::size_t frame = 0; frame < side.held.size(); ++frame) {
    for (const auto& [what, goods] :
         {std::pair("a save", &side.held[frame]), std::pair("the file", &side.filed[frame])}) {
      EXPECT_TRUE(*goods == before || *goods == after)
          << what << " at frame " << frame << " of " << side.held.size() << ":" << Difference(*goods, before, after);
    }
  }

  // The clock's saves may have written a step that leaves the file to the next save.
  const Goods filed = GetParam().leftToNextSave ? Filed() : after;
  // The file was read above, ahead of the restart, because the new run may write it. A step that
  // is not left to the next save must come back as after, so it has to be in the file by now.
  Restart();
  PassOpening();
  EXPECT_EQ(Held(), filed) << "after a restart:" << Difference(Held(), before, after);
}

// In a row, prepare may write the data directly, while step goes through the panels by touch, so
// that their own saves are what is tested. Opening a panel may stand in either, as it changes
// nothing that GoodsOf counts.
const WholeStep kWholeSteps[] = {
    {"MergeAttempt",
     [](WholeStepsTest& t) {
       GameData::GetBuildingData(Building::kMerge)->level = 10;
       // Leaves the three swords as the sole equipment, so the entry tapped in the picker can be
       // no other.
       GameData::dictEquipment.clear();
       GameData::dictEquipment["木剑"] = 3;
       ScriptedRandom::Install()->defaultShare = 0;  // The attempt succeeds, so that it both takes and gives.
       t.Tap("ClickUI:out");
       // The camera's glide to the outskirts has to end before the building is touched.
       t.StepSeconds(1.2f);
       t.Tap("building:merge");
       t.Tap("Select:0");
       while (t.TextOf("SwitchFilt") != LangHelper::GetString("normal")) t.Tap("SwitchFilt");
       t.Step(10);
       t.Tap(t.Find("DialogSelectEquipmentSimpler/DialogSelectEquipmentDetailItem"));
       t.Tap("DialogSelectNumber/Confirm");
     },
     [](WholeStepsTest& t) {
       t.Tap("Merge");
       // The attempt takes all three swords, so their count of 0 tells that it was settled; the
       // frames after it give the watch a look at what follows.
       t.StepUntil([] { return GameHelper::GetEquipmentNum("木剑") == 0; });
       t.Step(3);
     }},
    {"OpenChests",
     [](WholeStepsTest& t) {
       GameHelper::StoreRes(Res::kGoodEquipmentChest, 3);
       t.Tap("ClickUI:storage");
       // Showing does not wait, so the storage gets 60 frames to lay out its tiles first.
       t.Step(60);
       t.Tap(t.Showing<ItemIconNumCtrl>(Res::kGoodEquipmentChest));
     },
     [](WholeStepsTest& t) {
       t.Tap("DialogStorage/Use");
       t.Tap("ChangeNum:1");
       t.Tap("DialogSelectNumber/Confirm");
       t.Step(15);
       t.Tap("DialogGain/OK");
     }},
    {"OpenGoldBoxes",
     [](WholeStepsTest& t) {
       GameHelper::StoreRes(Res::kSmallGoldBox, 2);
       t.Tap("ClickUI:storage");
       t.Step(60);
       t.Tap(t.Showing<ItemIconNumCtrl>(Res::kSmallGoldBox));
     },
     [](WholeStepsTest& t) {
       t.Tap("DialogStorage/Use");
       t.Tap("ChangeNum:1");
       t.Tap("DialogSelectNumber/Confirm");
     }},
    {"PutUpAPoster",
     [](WholeStepsTest& t) {
       GameHelper::StoreRes(Res::kMediumPoster, 1);
       t.Tap("ClickUI:storage");
       t.Step(60);
       t.Tap(t.Showing<ItemIconNumCtrl>(Res::kMediumPoster));
     },
     [](WholeStepsTest& t) {
       t.Tap("DialogStorage/Use");
       t.Tap("DialogSelectNumber/Confirm");
       t.Tap("DialogAlert/Hide");
     }},
    {"Discard",
     [](WholeStepsTest& t) {
       GameData::dictEquipment["木剑"] = 5;
       t.Tap("ClickUI:storage");
       t.Tap("DialogStorage/ClickEquip");
       t.Step(60);
       t.Tap(t.Showing<ItemIconNumCtrl>("木剑"));
     },
     [](WholeStepsTest& t) {
       // The discard itself does not save, so the watch may find the memory at after while the
       // file is still at before.
       t.Tap("DialogStorage/Discard");
       t.Tap("ChangeNum:-1");
       t.Tap("DialogSelectNumber/Confirm");
       t.Tap("ClickYes");
     },
     true},
    {"TradeOnTheBlackMarket", [](WholeStepsTest&) { Town().moneyAdv = 50; },
     [](WholeStepsTest& t) {
       t.Tap("ClickUI:market");
       t.Tap("OpenBlackMarket");
       for (const auto& child : t.Find("DialogBlackMarket/goContent").Children()) {
         // Picked by its id, so the order of the market's items does not matter.
         if (child->Get<DialogBlackMarketItem>()->id == "1") t.Tap(*child);
       }
       t.Tap("DialogBlackMarket/Buy");
       t.Tap("ChangeNum:1");
       t.Tap("DialogSelectNumber/Confirm");
       t.Tap("ClickYes");
       t.Tap("DialogGain/OK");
     }},
    {"StockARack",
     [](WholeStepsTest& t) {
       GameData::dictEquipment["木剑"] = 3;
       t.Tap("building:store");
       t.Step(10);
     },
     [](WholeStepsTest& t) {
       t.Tap(t.ShopTile("goContainerEquipment", "木剑"));
       t.Tap("DialogSelectNumber/Confirm");
     }},
    {"TakeBackAWaitingRack",
     [](WholeStepsTest& t) {
       for (const char* id : {"木剑", "民兵短剑"}) {
         // At 1000 for each piece nothing is sold while the step runs, so a change comes from the
         // tap alone.
         Town().listShopSell.push_back(
             std::make_shared<ItemInShopInfo>(ItemInShopInfo{.id = id, .num = 2, .leftSellTimeEach = 1000}));
       }
       // With the shop at level 0 the second rack finds no place among the selling ones and waits
       // in the queue, from which the step takes it back.
       GameData::GetBuildingData(Building::kShop)->level = 0;
       t.Tap("building:store");
       t.Step(2);
     },
     [](WholeStepsTest& t) { t.Tap(t.ShopTile("goContainerQueue", "民兵短剑")); }},
    {"TakeBackASellingRack",
     [](WholeStepsTest& t) {
       Town().listShopSell.push_back(
           std::make_shared<ItemInShopInfo>(ItemInShopInfo{.id = "木剑", .num = 2, .leftSellTimeEach = 1000}));
       t.Tap("building:store");
       t.Step(2);
     },
     [](WholeStepsTest& t) {
       t.Tap(t.ShopTile("goContainerSell", "木剑"));
       t.Tap("ClickYes");
     }},
    {"BuyALine",
     [](WholeStepsTest& t) {
       t.Tap("building:store");
       t.Tap("ShowBuy");
       t.Step(2);
     },
     [](WholeStepsTest& t) {
       // StartQuietTown draws the list anew, so the id is read from it at the moment of the tap.
       t.Tap(t.ShopTile("goContainerBuy", Town().listShopBuy.front()->id));
       t.Tap("DialogSelectNumber/Confirm");
     }},
    {"BuyTheWholeList",
     [](WholeStepsTest& t) {
       t.Tap("building:store");
       t.Tap("ShowBuy");
     },
     [](WholeStepsTest& t) {
       t.Tap("BuyAll");
       t.Tap("ClickYes");
       t.Tap("DialogGain/OK");
     }},
    {"StartAProduction",
     [](WholeStepsTest& t) {
       WholeStepsTest::ArmourLine(0).equitmentId = WholeStepsTest::AnArmour();
       WholeStepsTest::ArmourLine(0).num = 2;
       // Adds the materials of two pieces, to match the num set above.
       WholeStepsTest::Provide(GameHelper::GetProduceRes(WholeStepsTest::AnArmour(), 2));
       t.Tap("building:armor");
     },
     [](WholeStepsTest& t) { t.Tap("StartWorkLine"); }},
    {"CollectAProduction",
     [](WholeStepsTest& t) {
       WholeStepsTest::ArmourLine(0).equitmentId = WholeStepsTest::AnArmour();
       WholeStepsTest::ArmourLine(0).num = 2;
       WholeStepsTest::Run(WholeStepsTest::ArmourLine(0), 10, 20);
       t.Tap("building:armor");
     },
     [](WholeStepsTest& t) {
       t.Tap("WorkLineItem");
       t.Tap("DialogGain/OK");
     }},
    {"CancelAProduction",
     [](WholeStepsTest& t) {
       WholeStepsTest::ArmourLine(0).equitmentId = WholeStepsTest::AnArmour();
       WholeStepsTest::ArmourLine(0).num = 2;
       WholeStepsTest::Run(WholeStepsTest::ArmourLine(0), 10000);
       t.Tap("building:armor");
     },
     [](WholeStepsTest& t) {
       t.Tap("WorkLineItem/AskCancel");
       t.Tap("DialogConfirm/ClickYes");
     }},
    {"SpeedUpAProduction",
     [](WholeStepsTest& t) {
       WholeStepsTest::ArmourLine(0).equitmentId = WholeStepsTest::AnArmour();
       WholeStepsTest::ArmourLine(0).num = 2;
       WholeStepsTest::Run(WholeStepsTest::ArmourLine(0), 10000);
       Town().moneyAdv = 50;
       t.Tap("building:armor");
     },
     [](WholeStepsTest& t) {
       t.Tap("WorkLineItem/SpeedUp");
       t.Tap("DialogSpeedUp/Click3");
     }},
    {"CancelAnInvention",
     [](WholeStepsTest& t) {
       Town().listInventLines.at(0)->equitmentId = WholeStepsTest::AnInvention();
       Town().listInventLines.at(0)->num = 1;
       WholeStepsTest::Run(*Town().listInventLines.at(0), 10000);
       t.Tap("building:workshop");
     },
     [](WholeStepsTest& t) {
       t.Tap("WorkLineItem/AskCancel");
       t.Tap("DialogConfirm/ClickYes");
     }},
    {"UpgradeALine", [](WholeStepsTest& t) { t.Tap("building:armor"); },
     [](WholeStepsTest& t) {
       // Upgrade may stand in several items, so the search begins at the second one instead of the
       // whole screen.
       t.Tap(*Screen::Named("WorkLineItem").at(1)->FindDescendant("Upgrade"));
       t.Tap("DialogUpgradeConfirm/ClickYes");
     }},
    {"CollectALineUpgrade",
     [](WholeStepsTest& t) {
       // Index 1 is also the second WorkLineItem that the step taps: the panel shows the lines in
       // the order of the list.
       WholeStepsTest::ArmourLine(1).bUpgrading = true;
       WholeStepsTest::Run(WholeStepsTest::ArmourLine(1), 10, 20);
       t.Tap("building:armor");
     },
     [](WholeStepsTest& t) {
       t.Tap(*Screen::Named("WorkLineItem").at(1));
       t.Tap("DialogUpgradeConfirm/Hide");
     }},
    {"StartAnInvention",
     [](WholeStepsTest& t) {
       // Kept in a variable, since a second call would forget a second piece and return another
       // id.
       const std::string id = WholeStepsTest::AnInvention();
       Town().listInventLines.at(0)->equitmentId = id;
       Town().listInventLines.at(0)->num = 1;
       Town().money = 1'000'000;
       WholeStepsTest::Provide(GameHelper::GetInventRes(id));
       t.Tap("building:workshop");
     },
     [](WholeStepsTest& t) { t.Tap("StartWorkLine"); }},
    {"CollectAnInvention",
     [](WholeStepsTest& t) {
       Town().listInventLines.at(0)->equitmentId = WholeStepsTest::AnInvention();
       Town().listInventLines.at(0)->num = 1;
       WholeStepsTest::Run(*Town().listInventLines.at(0), 10, 20);
       t.Tap("building:workshop");
     },
     [](WholeStepsTest& t) {
       t.Tap("WorkLineItem");
       t.Tap("DialogAlert/Hide");
     }},
    {"SpeedUpABuildingByVideo",
     [](WholeStepsTest& t) {
       WholeStepsTest::Warehouse().startUpgradeTime = Town().time;
       // StartTown goes straight to the town and misses the opening, which otherwise readies the
       // ad services. They are begun here instead, and get up to 40 seconds of frames to become
       // ready.
       ADV::Init();
       t.StepUntil([] { return GameMain::main->advReady; }, 40 * Driver::kFramesPerSecond);
       t.Tap("building:hub");
     },
     [](WholeStepsTest& t) {
       t.Tap("SpeedUp");
       t.Tap("DialogSpeedUp/Click1");
       // Half a second more than the video lasts, so that its end is reached before the message is
       // closed.
       t.StepSeconds(VideoCard::kSeconds + 0.5f);
       t.Tap("DialogAlert/Hide");
     }},
    {"UpgradeABuilding",
     [](WholeStepsTest& t) {
       Town().money = 1'000'000'000;
       Town().stageDone = 58;  // What the warehouse's next level needs.
       t.Tap("building:hub");
     },
     [](WholeStepsTest& t) {
       t.Tap("upgradeButton");
       t.Tap("DialogUpgradeConfirm/ClickYes");
     }},
    {"CollectABuildingUpgrade",
     [](WholeStepsTest& t) {
       // Begun at time 0, so long ago that the upgrade is over, yet not negative, which would mean
       // that none was begun.
       WholeStepsTest::Warehouse().startUpgradeTime = 0;
       t.Tap("building:hub");
     },
     [](WholeStepsTest& t) { t.Tap("upgradeButton"); }},
    {"SpeedUpABuilding",
     [](WholeStepsTest& t) {
       WholeStepsTest::Warehouse().startUpgradeTime = Town().time;
       Town().moneyAdv = 1000;
       t.Tap("building:hub");
     },
     [](WholeStepsTest& t) {
       t.Tap("SpeedUp");
       t.Tap("DialogSpeedUp/Click2");
     }},
    {"CancelABuildingSpeedUp",
     [](WholeStepsTest& t) {
       WholeStepsTest::Warehouse().startUpgradeTime = Town().time;
       // Time taken off is counted by GoodsOf too, so a cancel that dropped the upgrade and this
       // in different frames would be caught.
       WholeStepsTest::Warehouse().reduceUpgradeTime = 100;
       t.Tap("building:hub");
     },
     [](WholeStepsTest& t) {
       t.Tap("Cancel");
       t.Tap("ClickYes");
     }},
};

// Runs the test once for each row; the last argument puts the row's name, such as MergeAttempt, at
// the end of the test's name where a number would stand otherwise.
INSTANTIATE_TEST_SUITE_P(GoodsPanels, WholeSteps, testing::ValuesIn(kWholeSteps),
                         [](const testing::TestParamInfo<WholeStep>& info) { return std::string(info.param.name); });

}  // namespace
